// The about box: its layout, the credits text, and what every showing sets.
#include <gtest/gtest.h>

#include "app/program.h"
#include "temp_home.h"
#include "tool_windows/about_box.h"
#include "ui/scripted_host.h"

namespace {

class AboutTest : public ::testing::Test {
 protected:
  TempHome home;
  ui::ScriptedHost host;
  app::Project1 program{host};
  Tpropose& about = program.propose();
};

TEST_F(AboutTest, WindowAndLayout) {
  EXPECT_EQ(about.Caption, u"حول البرنامج - الإصدار الثاني");
  EXPECT_EQ(about.BorderStyle, ui::TBorderStyle::bsSingle);
  EXPECT_EQ(about.WindowState, ui::TWindowState::wsMaximized);
  EXPECT_EQ(about.Position, ui::TPosition::poMainFormCenter);
  EXPECT_FALSE(about.Visible);
  about.Resized(800, 600);
  // From the top: the title, the emblem, the credits filling the rest.
  EXPECT_EQ(about.Label1->Top, 0);
  EXPECT_EQ(about.Label1->Height, 52);
  EXPECT_EQ(about.Label1->Width, 800);
  EXPECT_EQ(about.Image1->Top, 52);
  EXPECT_EQ(about.Image1->Height, 222);
  EXPECT_EQ(about.RichEdit1->Top, 274);
  EXPECT_EQ(about.RichEdit1->Height, 600 - 274);
  EXPECT_EQ(about.Label1->Font.Name, u"Times New Roman");
  EXPECT_EQ(about.Label1->Font.Height, 32);
  EXPECT_EQ(about.RichEdit1->Font.Height, 25);
  // The emblem is named; the program carries no picture for it yet.
  EXPECT_EQ(about.Image1->Picture, Tpropose::kEmblem);
  EXPECT_TRUE(about.Image1->Center);
  EXPECT_TRUE(about.Image1->PictureData.empty());
  EXPECT_TRUE(about.RichEdit1->ReadOnly);
  EXPECT_TRUE(about.RichEdit1->PlainText);
  EXPECT_FALSE(about.RichEdit1->WordWrap);
  EXPECT_TRUE(about.RichEdit1->BorderNone);
  EXPECT_EQ(about.RichEdit1->Alignment, ui::TAlignment::taCenter);
}

TEST_F(AboutTest, EveryShowingSetsTheTitleAndTheCaret) {
  const std::u16string& credits = about.RichEdit1->Text();
  ASSERT_TRUE(credits.starts_with(u" \r\n"));  // the first line holds one blank
  EXPECT_NE(credits.find(u"PDF"), std::u16string::npos);
  EXPECT_TRUE(about.Label1->Caption.empty());
  about.ShowModal();
  EXPECT_EQ(host.modalForms, std::vector<std::u16string>{u"propose"});
  EXPECT_EQ(about.Label1->Caption, u"Zendrik");
  EXPECT_FALSE(about.RichEdit1->HideSelection);
  // The caret at the start of the second line.
  EXPECT_EQ(about.RichEdit1->SelStart(), 3);
  EXPECT_EQ(about.RichEdit1->SelLength(), 0);
  // Moved by the user, it goes back at the next showing.
  about.RichEdit1->UserSelect(10, 4);
  about.Label1->Caption.clear();
  about.ShowModal();
  EXPECT_EQ(about.Label1->Caption, u"Zendrik");
  EXPECT_EQ(about.RichEdit1->SelStart(), 3);
  EXPECT_EQ(about.RichEdit1->SelLength(), 0);
  EXPECT_FALSE(about.Showing());
}

}  // namespace
