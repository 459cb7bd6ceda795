/*
 * Holds the table of dance figures and turns the one the stored counter points at into track data
 * for the dance manager. GetNextDanceTrack joins the figure's track names to the point lists of
 * the animation settings and moves the counter on; Show then has DancerData::Init check the result
 * before the manager gets it. The counter moves on even when the figure is refused, so a bad
 * figure isn't picked again by the next call. Hide and Abandon pass through to the manager and do
 * nothing without one.
 */
#include "table/DanceIniter.h"

#include <array>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "storage/AnimationSettings.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/DanceManager.h"

namespace table {
namespace {

constexpr const char* kTag = "DanceIniter";

// The card counts of one figure's tracks must add up to 52, as 13 + 13 + 26 do in the second row,
// or DancerData::Init refuses the figure.
struct FigureTrack {
  const char* name;
  int cards;
  float seconds;
};
using Figure = std::vector<FigureTrack>;

// The figures in the order consecutive wins show them.
const std::vector<Figure>& Figures() {
  // The row index is the counter's value, so inserting or moving rows changes which figure a
  // stored counter leads to.
  static const std::vector<Figure> figures{
      {{"Star", 52, 5}},
      {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}},
      {{"Perimetre", 52, 12}},
      {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}},
      {{"Star", 30, 5}, {"Perimetre", 22, 12}},
      {{"Perimetre", 19, 6}, {"Perimetre2", 14, 10}, {"Perimetre3", 11, 8}, {"Perimetre4", 8, 12}},
      {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}},
      {{"PerTraingles1", 13, 6}, {"PerTraingles2", 13, 6}, {"PerTraingles3", 13, 6}, {"PerTraingles4", 13, 6}},
      {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}},
      {{"ScheduleTraingles1", 13, 12},
       {"ScheduleTraingles2", 13, 12},
       {"ScheduleTraingles3", 13, 12},
       {"ScheduleTraingles4", 13, 12}},
      {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}},
      {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}},
      {{"VerLine", 26, 8}, {"HorLine", 26, 8}},
      {{"MountUp", 26, 10}, {"MountDown", 26, 10}},
      {{"Fountain", 52, 8}},
      {{"MalteseCross1", 13, 6}, {"MalteseCross2", 13, 6}, {"MalteseCross3", 13, 6}, {"MalteseCross4", 13, 6}},
      {{"BigMalCross1", 13, 4}, {"BigMalCross2", 13, 4}, {"BigMalCross3", 13, 4}, {"BigMalCross4", 13, 4}},
      {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}},
      {{"LiliyaLeft1", 13, 6}, {"LiliyaRight2", 13, 6}, {"LiliyaCentr3", 16, 6}, {"LiliyaHor4", 10, 4}},
      {{"CirclLines1", 12, 8},
       {"CirclLines2", 5, 4},
       {"CirclLines3", 5, 4},
       {"CirclLines4", 5, 4},
       {"CirclLines5", 5, 4},
       {"CirclLines6", 5, 4},
       {"CirclLines7", 5, 4},
       {"CirclLines8", 5, 4},
       {"CirclLines9", 5, 4}},
      {{"Atom1", 13, 8}, {"Atom2", 13, 8}, {"Atom3", 13, 8}, {"Atom4", 13, 8}},
      {{"Triquctrum1", 25, 9}, {"Triquctrum2", 9, 10}, {"Triquctrum3", 9, 10}, {"Triquctrum4", 9, 10}},
      {{"Circulation", 52, 26}},
      {{"FourSquare1", 13, 8}, {"FourSquare2", 13, 8}, {"FourSquare3", 13, 8}, {"FourSquare4", 13, 8}},
      {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}},
      {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}},
      {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}},
      {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}},
      {{"Peak1", 39, 6}, {"Peak2", 13, 10}},
      {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}},
      {{"ThreeCross", 52, 12}},
  };
  return figures;
}

}  // namespace

DancerData DanceIniter::GetNextDanceTrack() {
  storage::GameSettings& settings = storage::GameSettings::instance();
  DancerData data;
  const int counter = settings.danceCurrentCounter;
  const auto& figures = Figures();
  // A counter outside the table leaves the data without tracks; DancerData::Init then refuses it,
  // as its cards add up to 0.
  if (counter >= 0 && counter < static_cast<int>(figures.size())) {
    const auto& tracks = storage::AnimationSettings::instance();
    for (const FigureTrack& entry : figures[static_cast<std::size_t>(counter)]) {
      const storage::AnimationSettings::Track* points = tracks.Find(entry.name);
      // A name the settings don't have still adds its track, without points, so Init refuses the
      // figure for a track of no length.
      data.AddTrack(points ? *points : DancerData::Track{}, entry.cards, entry.seconds);
    }
  }
  // A stored counter past the end (or below 0) would otherwise never meet the total again.
  const int next = counter + 1;
  // With a total of 31, 30 is followed by 0, and a stored 40 or -5 also goes to 0.
  settings.danceCurrentCounter = (next < 0 || next >= settings.danceTotalCounter) ? 0 : next;
  storage::PlayerPrefAPI::Set();
  return data;
}

void DanceIniter::Show(const platform::Node* diamondRT, const platform::Node* heartRT, const platform::Node* clubRT,
                       const platform::Node* spadeRT, std::function<void()> onEnd) {
  // Read before GetNextDanceTrack moves the counter, so the log names the figure that was picked.
  const int figure = storage::GameSettings::instance().danceCurrentCounter;
  DancerData data = GetNextDanceTrack();
  std::string why;
  // Init also sizes the side lengths and round clocks that the manager's frames index, so it has
  // to succeed before the data is moved over. Without a manager it isn't called and the reason
  // stays empty, hence the separate text in the log.
  if (danceManager == nullptr || !data.Init(&why)) {
    platform::Log::Error(kTag, "figure " + std::to_string(figure) + " not danced: " +
                                   (danceManager ? why : std::string("no dance manager")));
    if (onEnd) onEnd();
    return;
  }
  platform::Log::Info(kTag, "dancing figure " + std::to_string(figure));
  // The place of a rectangle in this list is the suit number the manager gives to its cards, so
  // the order can't change. Init comes before Run because it sizes the per-card arrays.
  danceManager->Init({diamondRT, heartRT, clubRT, spadeRT}, std::move(data), cardScale);
  danceManager->Run(std::move(onEnd));
}

void DanceIniter::Hide() {
  // DanceStop raises the fly-out flag whatever the state, so an idle manager is left alone.
  if (danceManager && danceManager->isAnimate) danceManager->DanceStop();
}

void DanceIniter::Abandon() {
  if (danceManager) danceManager->Abandon();
}

}  // namespace table
