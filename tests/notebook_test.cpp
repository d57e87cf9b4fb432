// The notebook: its file under the home folder, loaded at start-up in the encoding its mark
// names and written back at every close, its export, clearing and edit actions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "app/project1.h"
#include "main_window/tform1.h"
#include "temp_home.h"
#include "tool_windows/observation.h"
#include "ui/scripted_host.h"
#include "ui/text_file.h"

namespace {

const std::u16string kInitial = u"بسم الله الرحمن الرحيم";

class NotebookTest : public ::testing::Test {
 protected:
  TempHome home;
  ui::ScriptedHost host;
  std::unique_ptr<app::Project1> program;

  // A run of the program: every window created, the notebook's file read.
  TForm5& run() {
    program = std::make_unique<app::Project1>(host);
    return program->Form5();
  }
  // Opens the notebook modally; `whileOpen` runs before the user closes it.
  void openAndClose(TForm5& n, std::function<void(TForm5&)> whileOpen = {}) {
    host.onModal = [whileOpen](ui::Form& form) {
      if (whileOpen) whileOpen(static_cast<TForm5&>(form));
    };
    n.ShowModal();
  }
  std::string notebookFile() { return home.bytes("morvala/obs"); }
};

TEST_F(NotebookTest, ThePlaceFollowsTheHomeFolder) {
  auto place = observation::NotebookLocation();
  ASSERT_TRUE(place);
  EXPECT_EQ(place->folder, home.path("morvala"));
  EXPECT_EQ(place->file, home.path("morvala/obs"));
  setenv("HOME", (home.dir().string() + "/").c_str(), 1);
  EXPECT_EQ(observation::NotebookLocation()->file, home.path("morvala/obs"));
  // A home folder that is not an absolute path is no home folder.
  for (const char* bad : {"", "relative/home"}) {
    setenv("HOME", bad, 1);
    EXPECT_FALSE(observation::NotebookLocation()) << bad;
  }
}

TEST_F(NotebookTest, FirstRunCreatesTheFolderAndSavesTheInitialLine) {
  TForm5& n = run();
  EXPECT_TRUE(home.exists("morvala"));
  EXPECT_FALSE(home.exists("morvala/obs"));
  EXPECT_EQ(n.RichEdit1->Text(), kInitial);
  EXPECT_EQ(n.Caption, u"دفتر الملاحظات");
  openAndClose(n, [](TForm5& open) {
    // Shown: the text has the focus and the caret stands at its start.
    EXPECT_EQ(open.ActiveControl(), open.RichEdit1);
    EXPECT_EQ(open.RichEdit1->SelStart(), 0);
  });
  EXPECT_FALSE(n.Showing());
  // The Arabic code page, no mark, the line ended by CR LF.
  EXPECT_EQ(notebookFile(), ui::EncodeText(kInitial + u"\r\n", ui::TextEncoding::Ansi));
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, FolderWithoutFileKeepsTheInitialLine) {
  std::filesystem::create_directory(home.dir() / "morvala");
  TForm5& n = run();
  EXPECT_EQ(n.RichEdit1->Text(), kInitial);
  EXPECT_FALSE(home.exists("morvala/obs"));
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, TheFileComesBackInItsOwnEncoding) {
  const std::u16string notes = u"ملاحظة اولى\r\nعدد 19\r\n";
  for (ui::TextEncoding e : {ui::TextEncoding::Ansi, ui::TextEncoding::Utf8, ui::TextEncoding::Utf16LE,
                             ui::TextEncoding::Utf16BE}) {
    SCOPED_TRACE(static_cast<int>(e));
    const std::string bytes = ui::EncodeText(notes, e);
    home.write("morvala/obs", bytes);
    TForm5& n = run();
    EXPECT_EQ(n.RichEdit1->Text(), notes);
    openAndClose(n);
    EXPECT_EQ(notebookFile(), bytes);
    // The export writes the same form and encoding under the chosen name with ".doc".
    host.fileAnswers.push_back(home.path("export"));
    n.N1Click();
    EXPECT_EQ(home.bytes("export.doc"), bytes);
    EXPECT_TRUE(n.SaveDialog1.Filter.empty());
  }
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, ClearingLeavesAnEmptyNotebookForTheNextRun) {
  TForm5& n = run();
  openAndClose(n, [&](TForm5& open) {
    open.PopupMenu1->Opening();
    EXPECT_TRUE(open.N1->Enabled);
    EXPECT_TRUE(open.N5->Enabled);
    host.yesNoAnswers = {false};
    open.N5->Click();
    EXPECT_EQ(open.RichEdit1->Text(), kInitial);
    host.yesNoAnswers = {true};
    open.N5->Click();
    EXPECT_TRUE(open.RichEdit1->Text().empty());
    // With no character the export and clear items are disabled.
    open.PopupMenu1->Opening();
    EXPECT_FALSE(open.N1->Enabled);
    EXPECT_FALSE(open.N5->Enabled);
  });
  ASSERT_EQ(host.yesNoQuestions.size(), 2u);
  EXPECT_EQ(host.yesNoQuestions[0], u"هل تريد فعلا مسح كل ما في الدفتر من معلومات ؟");
  EXPECT_EQ(notebookFile(), "");
  EXPECT_TRUE(run().RichEdit1->Text().empty());
}

TEST_F(NotebookTest, CancellingTheExportWritesNothing) {
  TForm5& n = run();
  host.fileAnswers.push_back(u"");
  n.PopupMenu1->Opening();
  n.N1->Click();
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_TRUE(host.fileDialogs[0].Save);
  // Only the notebook folder is there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dir()), {}), 1);
  EXPECT_TRUE(std::filesystem::is_empty(home.dir() / "morvala"));
}

TEST_F(NotebookTest, NotesTheCodePageCannotHoldAreKeptInUtf8) {
  // A small high mark (outside the Arabic code page) typed into a notebook without a file.
  const std::u16string typed = u"قال \u06D6 سلام";
  TForm5& n = run();
  openAndClose(n, [&](TForm5& open) { open.RichEdit1->UserEdit(typed, 0); });
  EXPECT_EQ(notebookFile(), ui::EncodeText(typed + u"\r\n", ui::TextEncoding::Utf8));
  EXPECT_EQ(run().RichEdit1->Text(), typed + u"\r\n");
}

TEST_F(NotebookTest, EditActionsThroughTheirKeys) {
  TForm5& n = run();
  n.Show();
  auto key = [&](char letter) { return n.KeyDown(static_cast<ui::Word>(letter), ui::ssCtrl); };
  EXPECT_TRUE(key('A'));
  EXPECT_EQ(n.RichEdit1->SelText(), kInitial);
  key('C');
  EXPECT_EQ(host.clipboard, kInitial);
  key('X');
  EXPECT_TRUE(n.RichEdit1->Text().empty());
  key('V');
  key('V');
  EXPECT_EQ(n.RichEdit1->Text(), kInitial + kInitial);
  key('Z');
  EXPECT_EQ(n.RichEdit1->Text(), kInitial);
}

TEST_F(NotebookTest, AFailedSaveKeepsTheWindowOpenOnce) {
  TForm5& n = run();
  // A folder where the file should be: it cannot be written.
  std::filesystem::create_directory(home.dir() / "morvala" / "obs");
  n.Show();
  n.Close();
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(n.Showing());
  // Changed in between: it stays open again.
  n.RichEdit1->UserEdit(u"نص", 0);
  n.Close();
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_TRUE(n.Showing());
  // Closing again with the same text reports the error and gives up saving: the notes stay.
  n.Close();
  EXPECT_EQ(host.errors.size(), 3u);
  EXPECT_FALSE(n.Showing());
  EXPECT_EQ(n.RichEdit1->Text(), u"نص");
  // Once the file can be written, closing saves again.
  std::filesystem::remove(home.dir() / "morvala" / "obs");
  n.Show();
  n.Close();
  EXPECT_EQ(host.errors.size(), 3u);
  EXPECT_EQ(notebookFile(), ui::EncodeText(u"نص\r\n", ui::TextEncoding::Ansi));
}

TEST_F(NotebookTest, StartUpFailuresAreReportedAndStartUpGoesOn) {
  // The folder's name is taken by a file: it cannot be created.
  home.write("morvala", "x");
  TForm5& n = run();
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(n.RichEdit1->Text(), kInitial);
  EXPECT_TRUE(program->Form1().StringGrid1->RowCount() > 1);
  // No home folder at all.
  host.errors.clear();
  unsetenv("HOME");
  TForm5& again = run();
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(again.RichEdit1->Text(), kInitial);
  again.Show();
  again.Close();
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_TRUE(again.Showing());
}

}  // namespace
