/*
 * Tests the layer between the calendar screen and what is drawn. A recording view logs commands as
 * text, which shows how ViewCollection spreads them over several views and what the screen sends
 * during set-up. The screen also asks its view which cells are active, so a fake's answers steer
 * the selection and can send it back through the months. The remaining tests open the real layout
 * view and check positions, fill widths, visibility and cell resets on its nodes.
 */
#include "CalendarFixture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Text.h"

#include "ui/calendar/ViewCollection.h"
#include "ui/widgets/UiButton.h"

namespace ui::testing {
namespace {

// A view that writes down every command and answers the queries from its own table.
class RecordingView : public AbstractCalendarView {
 public:
  // The log is held by reference and may be shared, so lines from several views keep their common
  // order. It must outlive the view.
  explicit RecordingView(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

  void ShowMainPanel(bool show) override { Note("ShowMainPanel " + std::to_string(show)); }
  void InitView() override { Note("InitView"); }
  void HideAllCells() override { Note("HideAllCells"); }
  // The flag passes through an int parameter and is logged as 1 or 0, the form the expected lines
  // use.
  void CellObjSetActive(int cell, bool active) override { Note("CellObjSetActive " + Args(cell, active)); }
  void CellViewHideComponents(int cell) override { Note("CellViewHideComponents " + std::to_string(cell)); }
  void CellViewSetDate(int cell, int day) override { Note("CellViewSetDate " + Args(cell, day)); }
  void CellViewSetActiveCell(int cell, bool active) override { Note("CellViewSetActiveCell " + Args(cell, active)); }
  void CellViewShowGoldMedal(int cell) override { Note("CellViewShowGoldMedal " + std::to_string(cell)); }
  void CellViewAnimateGoldMedal(int cell) override { Note("CellViewAnimateGoldMedal " + std::to_string(cell)); }
  void CellViewShowHalo(int cell, bool show) override { Note("CellViewShowHalo " + Args(cell, show)); }
  // The cell number is ignored: one answer stands for the whole grid, which makes a month look
  // either fully open or fully closed.
  bool CellViewIsActiveCell(int) const override { return active; }
  int CellViewGetDate(int) const override { return date; }
  void ShowMonthYear(const std::string& text) override { Note("ShowMonthYear " + text); }
  void ShowArrows(bool prev, bool next) override { Note("ShowArrows " + Args(prev, next)); }
  void ShowRankingPanel(const std::string& name, bool isMonth, const std::string& picture, const std::string& medal,
                        const std::string& progress) override {
    Note("ShowRankingPanel " + name + " " + std::to_string(isMonth) + " " + picture + " " + medal + " " + progress);
  }

  bool active = false;
  int date = -1;

 private:
  static std::string Args(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
  void Note(const std::string& line) { log_.push_back(name_ + ": " + line); }
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(ViewCollectionTest, CommandsGoToEveryViewInOrderAndQueriesToTheFirst) {
  std::vector<std::string> log;
  RecordingView first(log, "A");
  RecordingView second(log, "B");
  first.active = true;
  first.date = 12;
  // The two views answer differently on purpose; 12 instead of 30 proves that the first one was
  // asked.
  second.date = 30;
  ViewCollection views({&first, &second});

  views.CellViewSetDate(4, 1);
  views.ShowRankingPanel("Ann", true, "Medal_Gold", "GOLD", "28/31");
  views.ShowArrows(true, false);
  // The order is by command, then by view: both views receive the date before either receives the
  // ranking panel.
  EXPECT_EQ(log, (std::vector<std::string>{"A: CellViewSetDate 4 1", "B: CellViewSetDate 4 1",
                                           "A: ShowRankingPanel Ann 1 Medal_Gold GOLD 28/31",
                                           "B: ShowRankingPanel Ann 1 Medal_Gold GOLD 28/31", "A: ShowArrows 1 0",
                                           "B: ShowArrows 1 0"}));
  EXPECT_TRUE(views.CellViewIsActiveCell(0));
  EXPECT_EQ(views.CellViewGetDate(0), 12);
}

// A command to nobody is harmless, but a query has no value to return. It throws a runtime_error
// that names the query.
TEST(ViewCollectionTest, AnEmptyCollectionTakesCommandsButCannotAnswer) {
  ViewCollection views;
  EXPECT_NO_THROW(views.HideAllCells());
  EXPECT_NO_THROW(views.ShowMonthYear("MARCH 2024"));
  try {
    views.CellViewIsActiveCell(3);
    // FAIL returns from the test without throwing, so the catch below cannot hide a missing
    // exception.
    FAIL() << "no view to ask";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "CellViewIsActiveCell error");
  }
  try {
    views.CellViewGetDate(3);
    FAIL() << "no view to ask";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "CellViewGetDate error");
  }
}

TEST_F(CalendarFixture, TheScreenDrivesAViewCollectionLikeASingleView) {
  // Two views behind one collection: the screen's set-up reaches both.
  std::vector<std::string> log;
  RecordingView a(log, "A");
  RecordingView b(log, "B");
  // Queries go to the first view, so setting A is enough. Without an active cell the screen would
  // leave March in search of an open day.
  a.active = true;
  ViewCollection views({&a, &b});
  platform::Node* node = world.Root().CreateChild("Screen");
  // Set-up runs within this call, so the log is complete right after it. The empty text list shows
  // that the screen works without any date labels.
  node->AddComponent<CalendarScreen>(&views, std::vector<platform::Text*>{});
  auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  EXPECT_TRUE(has("A: ShowMonthYear MARCH 2024"));
  EXPECT_TRUE(has("B: ShowMonthYear MARCH 2024"));
  // March 2024 starts in cell 4, so its 31st is cell 4 + 30 = 34.
  EXPECT_TRUE(has("B: CellViewSetDate 34 31"));
  EXPECT_TRUE(has("A: ShowRankingPanel ID12345 1 Medal_None NONE 0/31"));
  EXPECT_TRUE(has("B: ShowArrows 1 0"));
}

// A view that answers no for every cell gives the search nothing to find. The fixed first month is
// what ends it; without that limit it would go on backwards.
TEST_F(CalendarFixture, WithNoOpenDayAnywhereThePagingStopsAtTheCalendarsFirstMonth) {
  std::vector<std::string> log;
  RecordingView nothingPlayable(log, "A");
  platform::Node* node = world.Root().CreateChild("Screen");
  auto* screen = node->AddComponent<CalendarScreen>(&nothingPlayable, std::vector<platform::Text*>{});
  EXPECT_EQ(screen->currentMonth, daily::CalendarIOManager::kFirstMonth);
  EXPECT_EQ(screen->currentYear, daily::CalendarIOManager::kFirstYear);
  // The ranking panel is the last command sent, and it belongs to the month where the search
  // stopped, one of 31 days.
  EXPECT_EQ(log.back(), "A: ShowRankingPanel ID12345 1 Medal_None NONE 0/31");
}

class CalendarLayoutViewTest : public CalendarFixture {};

TEST_F(CalendarLayoutViewTest, MedalMarkersSitAtTheirFractionsOfTheBar) {
  Open();
  CalendarLayoutView* view = View();
  // Knock them out of place; the next physics step puts them back.
  for (platform::Node* marker : view->medalMarkers) marker->SetLocalPosition({0, 0, 5});
  world.Advance(0.05);
  const float x0 = view->startMarker->LocalPosition().x;
  // The first two markers are shifted by 15, the last one sits exactly at the end. On a bar 400
  // wide they stand 135, 255 and 400 from the start marker.
  const float expected[] = {x0 + view->barWidth * 0.3f + 15, x0 + view->barWidth * 0.6f + 15, x0 + view->barWidth};
  for (std::size_t i = 0; i < 3; ++i) {
    const platform::Vec3 p = view->medalMarkers[i]->LocalPosition();
    EXPECT_FLOAT_EQ(p.x, expected[i]) << "marker " << i;
    EXPECT_FLOAT_EQ(p.y, -30.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
  }
}

TEST_F(CalendarLayoutViewTest, TheProgressTextSetsTheLabelAndEveryFill) {
  Open();
  CalendarLayoutView* view = View();
  struct Case {
    const char* progress;
    float fill;
  };
  // The fill is the quotient limited to 0 to 1, so 40/31 gives a full bar. Text without a slash, a
  // part that is no number and a zero total give 0. So does -1/-1, although its quotient would be
  // 1.
  const Case cases[] = {{"14/28", 0.5f}, {"31/31", 1.0f}, {"0/30", 0.0f}, {"-1/-1", 0.0f}, {"7/0", 0.0f},
                        {"40/31", 1.0f}, {"x/31", 0.0f},  {"12", 0.0f}};
  for (const Case& c : cases) {
    view->ShowRankingPanel("", true, "", "", c.progress);
    // The label takes the text unchanged, even when no fill can be read from it.
    EXPECT_EQ(view->progressText->String(), c.progress);
    EXPECT_FLOAT_EQ(view->FillAmount(), c.fill) << c.progress;
    for (platform::Node* fill : view->progressFills) {
      EXPECT_FLOAT_EQ(fill->Size().x, view->fillWidth * c.fill) << c.progress;
    }
  }
}

TEST_F(CalendarLayoutViewTest, HiddenCellsAndArrowsAreInvisibleAndInert) {
  Open();
  CalendarLayoutView* view = View();
  // A hidden cell keeps its node in the scene. Alpha, touch and the button's own state must change
  // together, or an invisible cell could still react.
  CellView& cell = Cell(0);  // before 1 March
  EXPECT_EQ(cell.GetNode().Alpha(), 0.0f);
  EXPECT_FALSE(cell.GetNode().Touchable());
  EXPECT_FALSE(cell.button->Interactable());

  view->CellObjSetActive(0, true);
  EXPECT_EQ(cell.GetNode().Alpha(), 1.0f);
  EXPECT_TRUE(cell.GetNode().Touchable());
  EXPECT_TRUE(cell.button->Interactable());

  // March opens with the previous arrow shown and the next one hidden, so this call has to flip
  // both.
  view->ShowArrows(false, true);
  EXPECT_EQ(view->prevArrow->Alpha(), 0.0f);
  EXPECT_FALSE(view->prevArrow->Touchable());
  EXPECT_EQ(view->nextArrow->Alpha(), 1.0f);
  EXPECT_TRUE(view->nextArrow->Touchable());
}

TEST_F(CalendarLayoutViewTest, ResettingACellBringsBackTheOpenDay) {
  Open();
  CalendarLayoutView* view = View();
  const int c = CellOf(3);
  view->CellViewShowGoldMedal(c);
  view->CellViewShowHalo(c, true);
  // One call must undo the completed board and the halo, and bring back the date text. Cells are
  // reused from month to month, so anything left over would appear under another day.
  view->CellViewHideComponents(c);
  EXPECT_EQ(Cell(c).BoardSprite(), Cell(c).boardCurrent);
  EXPECT_TRUE(Cell(c).dateText->GetNode().ActiveSelf());
  EXPECT_FALSE(Halo(c));
  EXPECT_EQ(Cell(c).dateText->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  // Queries outside 0 to 41 return a neutral answer instead of throwing.
  EXPECT_EQ(view->CellViewGetDate(99), -1) << "a cell outside the grid answers as empty";
  EXPECT_FALSE(view->CellViewIsActiveCell(-1));
}

}  // namespace
}  // namespace ui::testing
