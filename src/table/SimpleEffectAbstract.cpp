/*
 * Shows and hides an effect through its node's own active flag, which IsShown reads back.
 */
#include "table/SimpleEffectAbstract.h"

#include "platform/scene/Node.h"

namespace table {

void SimpleEffectAbstract::start() { GetNode().SetActive(true); }

void SimpleEffectAbstract::stop() { GetNode().SetActive(false); }

bool SimpleEffectAbstract::IsShown() const { return GetNode().ActiveSelf(); }

}  // namespace table
