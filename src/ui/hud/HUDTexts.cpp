#include "ui/hud/HUDTexts.h"

#include "platform/TextFormat.h"

namespace ui::hud_texts {

std::string DealName(const control::DealOnTable& deal) {
  switch (deal.kind) {
    case control::DealOnTable::Kind::Numbered:
      return platform::FormatPlaceholders(kDealNumber.text, {std::to_string(deal.number)});
    case control::DealOnTable::Kind::Daily:
      return platform::FormatPlaceholders(kDailyDeal.text, {deal.Day()});
    case control::DealOnTable::Kind::None:
      break;
  }
  return {};
}

}  // namespace ui::hud_texts
