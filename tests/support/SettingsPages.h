#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace test_support {

// The settings window's rows take more than one page on a small or upright
// window: a player turns to a row's page with its chip under the rows first.
// The chip to tap for `control`, or nullptr when its page is shown already (or
// it lies on no page).
inline platform::Node *SettingsPageChipFor(const platform::Node *control) {
  const platform::Node *page = control;
  while (page && page->Parent() && page->Parent()->Name() != "Panel")
    page = page->Parent();
  if (!page || !page->Parent() || page->ActiveSelf() ||
      page->Name().rfind("Page", 0) != 0)
    return nullptr;
  platform::Node *pager = page->Parent()->FindChild("Pager");
  return pager ? pager->FindChild("Chip" + page->Name().substr(4)) : nullptr;
}

} // namespace test_support
