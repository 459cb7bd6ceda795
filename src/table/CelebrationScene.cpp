/*
 * Creates the nodes and components of the win celebration and wires them together, without
 * starting any of it. Build adds three layers under the table: the salute emitter, the dance area
 * and the waterfall. The salute emitter and the dance's DanceIniter are handed to the view, while
 * the waterfall holds its own spawn points, sparkles and card maker. Dance cards and falling cards
 * come from the same AddFaceCard helper.
 */
#include "table/CelebrationScene.h"

#include <string>

#include "platform/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "storage/ImageSettings.h"
#include "storage/art/CelebrationArt.h"
#include "table/CardImage.h"
#include "table/CardWaterfall.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/DancerData.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableGeometry.h"
#include "table/WinCardParticle.h"

namespace table {
namespace {

constexpr platform::Vec2 kCardSize{TableGeometry::kCardWidth, TableGeometry::kCardHeight};

// A card face without any of a card view's input or effects: what the dance and the waterfall
// throw around.
CardImage* AddFaceCard(platform::Node& parent, const std::string& name) {
  platform::Node* node = parent.CreateChild(name);
  node->SetSize(kCardSize);
  node->SetTouchable(false);
  node->AddComponent<platform::Image>();
  auto* face = node->AddComponent<CardImage>();
  face->Build();
  // Runs after Build so that children added there are covered too. Only direct children are
  // reached.
  for (const auto& child : node->Children()) child->SetTouchable(false);
  return face;
}

platform::ParticleSettings SaluteSettings() {
  platform::ParticleSettings s;
  s.size = {56.0f, 56.0f};
  s.speedMin = 350.0f;
  s.speedMax = 850.0f;
  s.angleMin = 20.0f;
  s.angleMax = 160.0f;
  // Strong enough to turn the burst round within its life: a particle sent straight up at 850
  // peaks after 850 / 1800, about 0.47, before even the shortest life of 0.55 is over.
  s.gravity = {0.0f, -1800.0f};
  s.lifeMin = 0.55f;
  s.lifeMax = 0.9f;
  s.startScale = 1.0f;
  s.endScale = 0.35f;
  s.spawnArea = {60.0f, 40.0f};
  s.capacity = CelebrationScene::kSaluteCapacity;
  return s;
}

platform::ParticleSettings SparkleSettings() {
  platform::ParticleSettings s;
  s.sprite = storage::art::CelebrationArt::kSparkle;
  s.size = {70.0f, 70.0f};
  s.speedMin = 20.0f;
  s.speedMax = 120.0f;
  s.gravity = {0.0f, -60.0f};
  s.lifeMin = 0.5f;
  s.lifeMax = 1.0f;
  s.startScale = 0.3f;
  s.endScale = 1.1f;
  s.spawnOnEdge = true;
  s.rate = 90.0f;
  s.capacity = CelebrationScene::kSparkleCapacity;
  return s;
}

platform::Node* Layer(platform::Node& table, const char* name) {
  platform::Node* node = table.CreateChild(name);
  node->SetTouchable(false);
  return node;
}

void BuildDance(platform::Node& table, SolitaireStageViewHelperClass& view) {
  platform::Node* place = Layer(table, "DancePlace");
  auto* manager = place->AddComponent<DanceManager>();
  manager->dancePlace = place;
  // The three lists are filled in step, so one index means the same card in each.
  // DanceManager::InitCards relies on this when it moves cardObj[i] and sets the face of
  // cardsImage[i].
  for (int i = 0; i < DancerData::kDanceCards; ++i) {
    CardImage* face = AddFaceCard(*place, "DanceCard " + std::to_string(i));
    // Hidden until DanceManager::Run activates the cards.
    face->GetNode().SetActive(false);
    manager->cardObj.push_back(&face->GetNode());
    manager->cardRT.push_back(&face->GetNode());
    manager->cardsImage.push_back(face);
  }
  auto* initer = place->AddComponent<DanceIniter>();
  initer->danceManager = manager;
  view.danceIniter = initer;
}

void BuildWaterfall(platform::Node& table) {
  platform::Node* node = Layer(table, "CardWaterfall");
  auto* waterfall = node->AddComponent<CardWaterfall>();
  waterfall->randomizePosition = true;
  waterfall->randomizeRangeNum = 40.0f;
  // One point is added to each side per turn, which keeps the two lists the same length. The
  // points get no position here; that is left to PlaceSpawnPoints.
  for (int i = 0; i < CelebrationScene::kSpawnPointsPerSide; ++i) {
    waterfall->spawnPoints_Left.push_back(Layer(*node, "SpawnLeft"));
    waterfall->spawnPoints_Right.push_back(Layer(*node, "SpawnRight"));
  }
  // Suit and rank are drawn anew for each card, so the same card may fall more than once. The draw
  // uses the shared random source, not the waterfall's own `random`.
  waterfall->GameWinCardPrefab = [](platform::Node& parent) {
    CardImage* face = AddFaceCard(parent, "GameWinCard");
    platform::Random& random = platform::Random::Shared();
    face->SetCard(random.Range(0, 4), random.Range(0, 13));
    face->GetNode().AddComponent<WinCardParticle>();
    return &face->GetNode();
  };
  platform::Node* sparkles = Layer(*node, "Sparkles");
  sparkles->AddComponent<platform::ParticleEmitter>(SparkleSettings());
  sparkles->SetActive(false);
  waterfall->Sparkles = sparkles;
}

}  // namespace

// The order of the calls is the order of the layers under the table. Each call adds new nodes, so
// a second Build on the same table would add a second set and point the view at it.
void CelebrationScene::Build(platform::Node& table, SolitaireStageViewHelperClass& view) {
  platform::Node* salute = Layer(table, "SaluteParticles");
  view.saluteParticles = salute->AddComponent<platform::ParticleEmitter>(SaluteSettings());
  BuildDance(table, view);
  BuildWaterfall(table);
}

}  // namespace table
