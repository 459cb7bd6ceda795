/*
 * Runs the card waterfall and its border sparkles as two independent timed routines. Play first
 * lays the spawn points out for the current canvas, then starts both; the M key without Ctrl or
 * Alt calls it. FallingCards walks the left points and then the right ones, and Spawn makes and
 * launches each card.
 */
#include "table/CardWaterfall.h"

#include "platform/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "table/WinCardParticle.h"

namespace table {

// An injected generator takes precedence over the shared one.
platform::Random& CardWaterfall::Source() const { return random ? *random : platform::Random::Shared(); }

void CardWaterfall::Start() {
  GetWorld()->Events().AddKeyListener(GetNode(), [this](const platform::KeyEvent& event) {
    if (event.key == platform::Key::M && !event.ctrl && !event.alt) Play();
  });
}

void CardWaterfall::PlaceSpawnPoints() {
  const platform::World* world = GetWorld();
  if (world == nullptr) return;
  const platform::Vec2 half = world->CanvasSize() * 0.5f;
  const auto lay = [&half](const std::vector<platform::Node*>& points, float side) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The points cover 0.3 of the half height, starting at 0.8 of it. With a half height of 500
      // and 10 points the step is 15, so they run from 400 down to 265.
      const float step = 0.3f * half.y / static_cast<float>(points.size());
      points[i]->SetWorldPosition({side * 0.8f * half.x, 0.8f * half.y - step * static_cast<float>(i), 0.0f});
    }
  };
  lay(spawnPoints_Left, -1.0f);
  lay(spawnPoints_Right, 1.0f);
}

void CardWaterfall::Play() {
  PlaceSpawnPoints();
  StartRoutine(BorderSparkles());
  StartRoutine(FallingCards());
}

platform::Routine CardWaterfall::BorderSparkles() {
  if (Sparkles == nullptr) co_return;
  auto* emitter = Sparkles->GetComponent<platform::ParticleEmitter>();
  // Set on each run, so the sparkles follow the canvas size of the moment.
  if (const platform::World* world = GetWorld(); world && emitter) emitter->Settings().spawnArea = world->CanvasSize();
  Sparkles->SetActive(true);
  if (emitter) emitter->Play();
  co_await platform::WaitForSeconds(kSparkleSeconds);
  if (emitter) emitter->Stop();
  Sparkles->SetActive(false);
}

// Returns null when there is no factory or it makes nothing; FallingCards ignores the result and
// still waits its interval.
platform::Node* CardWaterfall::Spawn(platform::Node& point, const char* state, platform::Vec3 offset) {
  if (!GameWinCardPrefab) return nullptr;
  platform::Node* card = GameWinCardPrefab(point);
  if (card == nullptr) return nullptr;
  card->SetLocalScale(EffectScale);
  card->SetActive(true);
  if (auto* particle = card->GetComponent<WinCardParticle>()) {
    particle->random = random;
    particle->life = kCardLife;
    particle->ArcAnims(state);
  }
  if (randomizePosition) card->SetWorldPosition(card->WorldPosition() + offset);
  return card;
}

platform::Routine CardWaterfall::FallingCards() {
  platform::Random& source = Source();
  // Drawn once per run, so the cards of one waterfall share the same shift and keep their spacing.
  const platform::Vec3 offset{source.Uniform(-randomizeRangeNum, randomizeRangeNum),
                              source.Uniform(-randomizeRangeNum, randomizeRangeNum), 0.0f};
  const auto pour = [&](const std::vector<platform::Node*>& points, std::size_t i) -> platform::Node* {
    if (!randomizeSpawns) return points[i];
    // The upper bound is exclusive, so the result is a valid index.
    return points[static_cast<std::size_t>(source.Range(0, static_cast<int>(points.size())))];
  };
  for (std::size_t i = 0; i < spawnPoints_Left.size(); ++i) {
    Spawn(*pour(spawnPoints_Left, i), "Right", offset);
    co_await platform::WaitForSeconds(kSpawnSeconds);
  }
  for (std::size_t i = 0; i < spawnPoints_Right.size(); ++i) {
    Spawn(*pour(spawnPoints_Right, i), "Left", offset);
    co_await platform::WaitForSeconds(kSpawnSeconds);
  }
}

}  // namespace table
