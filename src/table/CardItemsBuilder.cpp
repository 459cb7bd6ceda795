/*
 * Assembles a card's node tree and the CardItem that points into it. Create checks its two
 * pointers, hands the parent and the template's size to BuildCardNode, then copies the template's
 * settings onto the result. BuildCardNode uses no template, so a card built through it directly
 * keeps CardItem's own defaults for those settings. Neither method passes on a suit or rank.
 */
#include "table/CardItemsBuilder.h"

#include <stdexcept>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "storage/ImageSettings.h"
#include "table/BlinkEffect.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/TableGeometry.h"

namespace table {
namespace {

platform::Node* AddLayer(platform::Node& card, const std::string& name, platform::Vec2 size) {
  platform::Node* node = card.CreateChild(name);
  node->SetSize(size);
  return node;
}

// The fill is clear and only the outline has a colour, so the card under the frame stays visible.
platform::RoundedRect* AddFrame(platform::Node& node, platform::Color color, float width) {
  auto* frame = node.AddComponent<platform::RoundedRect>(platform::Color::Clear(), TableGeometry::kCornerRadius);
  frame->SetOutline(platform::RoundedRect::Outline{color, width});
  return frame;
}

}  // namespace

CardItem* CardItemsBuilder::BuildCardNode(platform::Node& parent, platform::Vec2 size) {
  platform::Node* node = parent.CreateChild("Card");
  node->SetSize(size);
  auto* card = node->AddComponent<CardItem>();

  platform::Node* face = AddLayer(*node, "Face", size);
  card->faceImage = face->AddComponent<platform::Image>();
  card->cardImage = face->AddComponent<CardImage>();
  card->cardImage->Build();
  // Last child of the face, so the shade lies over the rank and the pictures.
  platform::Node* dim = AddLayer(*face, "Dim", size);
  dim->AddComponent<platform::RoundedRect>(platform::Color::Black(), TableGeometry::kCornerRadius);
  dim->SetTouchable(false);
  card->dimOverlay = dim;
  card->SetDimLevel(1.0f);

  platform::Node* back = AddLayer(*node, "Back", size);
  card->backImage = back->AddComponent<platform::Image>();

  // Both frame layers are larger than the card so that their outlines show round it: a 100 by 140
  // card gets a 108 by 148 highlight and a 112 by 152 blink layer.
  platform::Node* highlight = AddLayer(*node, "Highlight", {size.x + 8.0f, size.y + 8.0f});
  AddFrame(*highlight, platform::Color::FromHex(0xffd54a), 6.0f);
  highlight->SetTouchable(false);
  card->highlightEffect = highlight->AddComponent<HightlightEffect>();
  highlight->SetActive(false);

  platform::Node* blink = AddLayer(*node, "Blink", {size.x + 12.0f, size.y + 12.0f});
  AddFrame(*blink, platform::Color::FromHex(0x4ad7ff), 8.0f);
  blink->SetTouchable(false);
  card->blinkEffect = blink->AddComponent<BlinkEffect>();
  blink->SetActive(false);
  return card;
}

// The template is tested first, so its message wins when both pointers are null. Both tests come
// before a node is made, so these throws leave nothing under the parent.
CardItem* CardItemsBuilder::Create() const {
  if (cardTemplate_ == nullptr) throw std::logic_error("Can't create card instance from null");
  if (parent_ == nullptr) throw std::logic_error("Can't set new parent to card");
  CardItem* card =
      BuildCardNode(*parent_, cardTemplate_->GetNode().Size());
  card->offsetForAllChilds = cardTemplate_->offsetForAllChilds;
  card->offsetForAllChildsOpened = cardTemplate_->offsetForAllChildsOpened;
  card->speed = cardTemplate_->speed;
  card->blinkAsLastSibling = cardTemplate_->blinkAsLastSibling;
  // A template without a cardImage gives false here. The new card's own cardImage needs no test,
  // as BuildCardNode has just set it.
  card->cardImage->prevCardItem = cardTemplate_->cardImage && cardTemplate_->cardImage->prevCardItem;
  card->GetNode().SetActive(true);
  return card;
}

}  // namespace table
