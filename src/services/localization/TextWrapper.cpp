#include "services/localization/TextWrapper.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/HindiCorrector.h"
#include "services/localization/LocalizationManager.h"

namespace services::localization {

void TextWrapper::Start() {
  auto* text = dynamic_cast<platform::Text*>(GetNode().GetDrawable());
  if (text == nullptr) return;
  // The live manager's corrector is the one made for the renderer in use.
  const LocalizationManager* manager = LocalizationManager::instance();
  static const HindiCorrector shaping = HindiCorrector::ForShapingRenderer();
  const HindiCorrector& corrector = manager ? manager->Corrector() : shaping;
  text->SetStringUnfiltered(corrector.Correct(text_));
}

}  // namespace services::localization
