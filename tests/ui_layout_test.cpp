// The component core: stacking of aligned controls, right-to-left mirroring, focus events,
// radio buttons and check boxes, the rich edit's editing and its rich-text export.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"

using namespace ui;

namespace {

struct Fixture : ::testing::Test {
  ScriptedHost host;
  Application app{host};
  Form form{app, u"Form"};
};

}  // namespace

TEST_F(Fixture, AlignedControlsStackInCreationOrder) {
  // The main window's outline: a panel filling the window, bars stacked from the top, the
  // table taking the rest; a button bar whose buttons stand from the right in a right-to-left form.
  form.ClientWidth = 916;
  form.ClientHeight = 561;
  auto& panel1 = form.Make<Panel>(u"Panel1");
  panel1.Align = TAlign::alClient;
  auto& panel2 = form.Make<Panel>(u"Panel2", &panel1);
  panel2.Align = TAlign::alTop;
  panel2.Height = 60;
  auto& search = form.Make<Button>(u"BitBtn1", &panel2);
  search.Align = TAlign::alLeft;
  search.Width = 91;
  auto& go = form.Make<Button>(u"BitBtn4", &panel2);
  go.Align = TAlign::alRight;
  go.Width = 150;
  auto& edit = form.Make<Edit>(u"Edit1", &panel2);
  edit.Align = TAlign::alClient;
  auto& rich = form.Make<RichEdit>(u"RichEdit1", &panel1);
  rich.Align = TAlign::alTop;
  rich.Height = 152;
  auto& label = form.Make<Label>(u"Label2", &panel1);
  label.Align = TAlign::alTop;
  label.Height = 35;
  auto& bottom = form.Make<Panel>(u"Bottom", &panel1);
  bottom.Align = TAlign::alBottom;
  bottom.Height = 20;
  auto& grid = form.Make<Panel>(u"Grid", &panel1);
  grid.Align = TAlign::alClient;
  auto& gauge = form.Make<Gauge>(u"Gauge1", &panel1);
  gauge.SetBounds(5, 0, 100, 17);

  form.DoCreate();
  EXPECT_EQ(panel1.Width, 916);
  EXPECT_EQ(panel1.Height, 561);
  EXPECT_EQ(rich.Top, 60);
  EXPECT_EQ(label.Top, 212);
  EXPECT_EQ(bottom.Top, 541);
  EXPECT_EQ(grid.Top, 247);
  EXPECT_EQ(grid.Height, 561 - 247 - 20);
  // Mirrored: the start side (alLeft) is the right edge.
  EXPECT_EQ(search.Left, 916 - 91);
  EXPECT_EQ(go.Left, 0);
  EXPECT_EQ(edit.Left, 150);
  EXPECT_EQ(edit.Width, 916 - 91 - 150);
  EXPECT_EQ(search.Height, 60);
  // Unaligned controls keep their place.
  EXPECT_EQ(gauge.Left, 5);

  // A hidden bar gives its room to the others; a resize lays everything out again.
  rich.Visible = false;
  int resizes = 0;
  form.OnResize = [&] { ++resizes; };
  form.Resized(1200, 800);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(label.Top, 60);
  EXPECT_EQ(grid.Height, 800 - 95 - 20);
  EXPECT_EQ(search.Left, 1200 - 91);

  // Left to right, alLeft is the left edge.
  panel2.RightToLeft = false;
  form.Realign();
  EXPECT_EQ(search.Left, 0);
  EXPECT_EQ(go.Left, 1200 - 150);
}

TEST_F(Fixture, FocusRunsExitThenEnterOnce) {
  auto& a = form.Make<Edit>(u"A");
  auto& b = form.Make<Edit>(u"B");
  std::vector<std::string> log;
  a.OnEnter = [&] { log.push_back("enter a"); };
  a.OnExit = [&] { log.push_back("exit a"); };
  b.OnEnter = [&] { log.push_back("enter b"); };
  a.SetFocus();
  a.SetFocus();
  b.SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
  EXPECT_TRUE(b.Focused());
}

TEST_F(Fixture, RadioButtonsOfOneParentExcludeEachOther) {
  auto& frame = form.Make<Panel>(u"Frame");
  auto& r1 = form.Make<RadioButton>(u"R1", &frame);
  auto& r2 = form.Make<RadioButton>(u"R2", &frame);
  auto& other = form.Make<RadioButton>(u"Other");
  r2.Checked = true;
  other.Checked = true;
  int clicks = 0;
  r1.OnClick = [&] { ++clicks; };
  r1.UserClick();
  EXPECT_TRUE(r1.Checked);
  EXPECT_FALSE(r2.Checked);
  EXPECT_TRUE(other.Checked);
  r1.UserClick();  // already checked: nothing
  EXPECT_EQ(clicks, 1);

  auto& box = form.Make<CheckBox>(u"CheckBox1");
  int boxClicks = 0;
  box.OnClick = [&] { ++boxClicks; };
  box.UserClick();
  box.SetChecked(true);
  EXPECT_TRUE(box.Checked);
  EXPECT_EQ(boxClicks, 1);
  box.Enabled = false;
  box.UserClick();
  EXPECT_TRUE(box.Checked);
}

TEST_F(Fixture, RichEditEditingActionsAndUndo) {
  auto& rich = form.Make<RichEdit>(u"RichEdit1");
  rich.SetText(u"بسم الله");
  rich.Select(0, 3);
  rich.CutToClipboard();
  EXPECT_EQ(host.clipboard, u"بسم");
  EXPECT_EQ(rich.Text(), u" الله");
  rich.Undo();
  EXPECT_EQ(rich.Text(), u"بسم الله");
  host.clipboard = u"x";
  rich.Select(3, 0);
  rich.PasteFromClipboard();
  EXPECT_EQ(rich.Text(), u"بسمx الله");
  EXPECT_EQ(rich.SelStart(), 4);

  int changes = 0;
  rich.OnChange = [&] { ++changes; };
  rich.UserEdit(u"ab", 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(rich.SelStart(), 2);

  rich.ReadOnly = true;
  rich.SelectAll();
  rich.CutToClipboard();
  EXPECT_EQ(rich.Text(), u"ab");
}

TEST_F(Fixture, RichEditChangeInOnePlaceUndoesAndRedoesItself) {
  // A change the user made in one place: the text around it stays, the whole text turns
  // plain, OnChange runs once, then the caret; Undo puts back what was there, a second Undo
  // the change again, even after the program set another text meanwhile.
  auto& rich = form.Make<RichEdit>(u"RichEdit1");
  rich.SetText(u"أول\u2029ثان\uFDD0ثالث");
  rich.Select(0, 3);
  rich.SetSelAttributes(clRed, 0);
  int changes = 0;
  rich.OnChange = [&] { ++changes; };
  struct Case { int at, length; std::u16string inserted, after; };
  for (const Case& c : {Case{3, 1, u"\r\n", u"أول\r\nثان\uFDD0ثالث"}, Case{9, 0, u"\uFDD1", u"أول\r\nثان\uFDD0\uFDD1ثالث"},
                        Case{0, 5, u"", u"ثان\uFDD0\uFDD1ثالث"}}) {
    const std::u16string before = rich.Text();
    changes = 0;
    rich.Select(c.at, 0);
    rich.UserReplace(c.at, c.length, c.inserted, c.at + static_cast<int>(c.inserted.size()));
    EXPECT_EQ(rich.Text(), c.after);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rich.SelStart(), c.at + static_cast<int>(c.inserted.size()));
    EXPECT_TRUE(rich.Runs().empty());
    rich.Undo();
    EXPECT_EQ(rich.Text(), before);
    EXPECT_EQ(rich.SelStart(), c.at);
    rich.Undo();
    EXPECT_EQ(rich.Text(), c.after);
  }
  rich.SetText(u"نص آخر");
  rich.Undo();
  EXPECT_EQ(rich.Text(), u"أول\r\nثان\uFDD0\uFDD1ثالث") << "the text before the user's last change";
  rich.Undo();
  EXPECT_EQ(rich.Text(), u"نص آخر");
}

TEST_F(Fixture, RichTextKeepsTheRedHitsAndTheFont) {
  auto& rich = form.Make<RichEdit>(u"RichEdit1");
  rich.Font.Name = u"Arial";
  rich.Font.Height = 37;
  rich.SetText(u"ab{c}");
  rich.Select(1, 1);
  rich.SetSelAttributes(clRed, 0);
  rich.Select(3, 1);
  rich.SetSelAttributes(clBlue, fsUnderline);
  std::string rtf = rich.ToRtf();
  EXPECT_NE(rtf.find("\\fcharset178 Arial;"), std::string::npos);
  EXPECT_NE(rtf.find("\\red255\\green0\\blue0;"), std::string::npos);
  EXPECT_NE(rtf.find("\\red0\\green0\\blue255;"), std::string::npos);
  EXPECT_NE(rtf.find("a\\cf2 b\\cf1 \\{\\ul\\cf3 c\\ulnone\\cf1 \\}"), std::string::npos) << rtf;

  rich.SetText(u"ب");
  EXPECT_NE(rich.ToRtf().find("\\u1576?"), std::string::npos);
}
