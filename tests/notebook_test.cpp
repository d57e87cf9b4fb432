// The notebook: its file under the home folder, loaded at start-up in the encoding its mark
// names and written back at every close, its export, clearing and edit actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/program.h"
#include "foreign_files.h"
#include "main_window/main_window.h"
#include "main_window/program_forms.h"
#include "other_user.h"
#include "size_cap.h"
#include "temp_home.h"
#include "tool_windows/notebook_window.h"
#include "ui/application.h"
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
  // The system code page (UTF-8 with its mark), the line ended by CR LF.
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

// ------------------------------------------------------------------ nothing the user wrote is lost

TEST_F(NotebookTest, NotesInEveryEncodingOfOtherSystemsAreReadAndKept) {
  for (const foreign_files::Case& c : foreign_files::kAllah) {
    SCOPED_TRACE(c.what);
    home.write("morvala/obs", c.bytes);
    TForm5& n = run();
    EXPECT_EQ(n.RichEdit1->Text(), u"الله\r\n");
    // Characters no Arabic code page holds survive a save and the next run.
    const std::u16string typed = u"ٱلله \uFDF2 % 36\u066B84211\r\n";
    openAndClose(n, [&](TForm5& open) { open.RichEdit1->UserEdit(typed, 0); });
    EXPECT_EQ(notebookFile(), ui::EncodeText(typed, ui::TextEncoding::Utf8));
    EXPECT_EQ(run().RichEdit1->Text(), typed);
  }
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, AnUnchangedNotebookIsNeverRewritten) {
  home.write("morvala/obs", "\xC7\xE1\xE1\xE5\r\n");  // Windows-1256, as it came
  const auto before = ui::StampOf(home.path("morvala/obs"));
  TForm5& n = run();
  openAndClose(n);
  openAndClose(n, [](TForm5& open) {
    open.RichEdit1->UserEdit(u"x", 1);
    open.RichEdit1->UserEdit(u"الله\r\n", 0);  // changed and changed back
  });
  n.SaveBeforeExit();
  EXPECT_EQ(ui::StampOf(home.path("morvala/obs")), before);
  EXPECT_EQ(notebookFile(), "\xC7\xE1\xE1\xE5\r\n");
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, ACloseOnAFullDiskKeepsTheOldNotes) {
  const std::string old = ui::EncodeText(std::u16string(27000, u'ن'), ui::TextEncoding::Utf16LE);
  home.write("morvala/obs", old);
  TForm5& n = run();
  n.Show();
  n.RichEdit1->UserEdit(n.RichEdit1->Text() + u"جديد", 0);
  {
    SizeCap cap(8192);
    n.Close();
  }
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], u"تعذرت كتابة الملف " + ui::QuotedName(home.path("morvala/obs")) + u": الملف أكبر من الحجم المسموح به");
  EXPECT_TRUE(n.Showing());
  EXPECT_TRUE(notebookFile() == old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dir() / "morvala"), {}), 1);
  // The export under a full disk leaves an earlier export whole too.
  home.write("notes.doc", old);
  host.fileAnswers.push_back(home.path("notes"));
  {
    SizeCap cap(8192);
    program->Application().Guard([&] { n.N1Click(); });
  }
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_TRUE(home.bytes("notes.doc") == old);
  // With room again the notes are saved.
  n.Close();
  EXPECT_FALSE(n.Showing());
  EXPECT_TRUE(notebookFile() == ui::EncodeText(n.RichEdit1->Text() + u"\r\n", ui::TextEncoding::Utf16LE));
}

TEST_F(NotebookTest, BytesThatDoNotDecodeAreKeptUntilTheNotesChangeAndThenBackedUp) {
  // A mark, then a byte that is no UTF-8, and a cut last character.
  const std::string damaged = "\xEF\xBB\xBF\xD8\xA8\xFF\r\n\xD8";
  home.write("morvala/obs", damaged);
  TForm5& n = run();
  EXPECT_EQ(n.RichEdit1->Text(), u"ب\uFFFD\r\n\uFFFD");
  openAndClose(n);
  n.SaveBeforeExit();
  EXPECT_TRUE(notebookFile() == damaged);
  EXPECT_FALSE(home.exists("morvala/obs.bak"));
  EXPECT_TRUE(host.messages.empty());

  home.write("morvala/obs.bak", "an older backup");
  openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"ب جديد", 0); });
  EXPECT_EQ(home.bytes("morvala/obs.bak"), damaged);
  EXPECT_EQ(notebookFile(), ui::EncodeText(u"ب جديد\r\n", ui::TextEncoding::Utf8));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find(ui::QuotedName(home.path("morvala/obs.bak"))), std::u16string::npos);
  // Told once: the next change is saved as usual, and the backup stays.
  openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"ب", 0); });
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(home.bytes("morvala/obs.bak"), damaged);
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, DamagedNotesKeptInAnotherFolderThroughALinkAreBackedUpWhole) {
  // The notebook file is a link to notes kept in a synchronised folder.
  const std::string damaged = "\xEF\xBB\xBF\xD8\xA8\xFF\r\n";
  home.write("synced/obs", damaged);
  std::filesystem::create_directory(home.dir() / "morvala");
  std::filesystem::create_symlink(home.dir() / "synced" / "obs", home.dir() / "morvala" / "obs");
  TForm5& n = run();
  openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"ب", 0); });
  EXPECT_EQ(home.bytes("synced/obs"), ui::EncodeText(u"ب\r\n", ui::TextEncoding::Utf8));
  EXPECT_TRUE(home.bytes("morvala/obs.bak") == damaged);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, NotesThatAnotherProgramSavedAreNeverOverwritten) {
  struct Case {
    const char* what;
    std::optional<std::string> atStart;  // the notebook file when this program starts
  };
  const Case cases[] = {{"a file loaded at start", "\xEF\xBB\xBF\xD8\xA7\r\n"}, {"no file at start", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(home.dir() / "morvala");
    std::filesystem::create_directory(home.dir() / "morvala");
    if (c.atStart) home.write("morvala/obs", *c.atStart);
    host.messages.clear();
    TForm5& n = run();
    // The other program saves its notes while this one runs.
    const std::string theirs = ui::EncodeText(u"ملاحظات البرنامج الآخر\r\n", ui::TextEncoding::Utf8);
    ui::WriteFileBytes(home.path("morvala/obs"), theirs);
    // Unchanged here: nothing is written at all.
    openAndClose(n);
    EXPECT_FALSE(home.exists("morvala/obs.bak"));
    // Changed here: theirs stay, ours are kept beside them, and the user is told where.
    openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"ملاحظاتي", 0); });
    EXPECT_EQ(notebookFile(), theirs);
    EXPECT_EQ(home.bytes("morvala/obs.bak"), ui::EncodeText(u"ملاحظاتي\r\n", ui::TextEncoding::Utf8));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find(ui::QuotedName(home.path("morvala/obs.bak"))), std::u16string::npos);
    EXPECT_FALSE(n.Showing());
    // At exit the same holds, without a word; the notes kept at the close stay as they are.
    n.RichEdit1->UserEdit(u"ملاحظاتي الأخيرة", 0);
    n.SaveBeforeExit();
    EXPECT_EQ(notebookFile(), theirs);
    EXPECT_EQ(home.bytes("morvala/obs.bak"), ui::EncodeText(u"ملاحظاتي\r\n", ui::TextEncoding::Utf8));
    EXPECT_EQ(home.bytes("morvala/obs.bak.1"), ui::EncodeText(u"ملاحظاتي الأخيرة\r\n", ui::TextEncoding::Utf8));
    EXPECT_EQ(host.messages.size(), 1u);
  }
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(NotebookTest, NotesAreSavedWhenTheProgramQuitsWithTheNotebookOpen) {
  home.write("morvala/obs", "\xEF\xBB\xBF\xD8\xA7\r\n");
  TForm5& n = run();
  n.Show();
  n.RichEdit1->UserEdit(u"ا\r\nب", 4);
  n.SaveBeforeExit();
  EXPECT_EQ(notebookFile(), "\xEF\xBB\xBF\xD8\xA7\r\n\xD8\xA8\r\n");
  // Failures there show nothing: the file stays as it was.
  n.RichEdit1->UserEdit(u"ج", 1);
  {
    SizeCap cap(4);
    n.SaveBeforeExit();
  }
  EXPECT_EQ(notebookFile(), "\xEF\xBB\xBF\xD8\xA7\r\n\xD8\xA8\r\n");
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(NotebookTest, QuittingWithoutTouchingTheNotebookWritesNothing) {
  // A first run: the folder is made, and the program quits without the notebook being used.
  TForm5& n = run();
  n.SaveBeforeExit();
  EXPECT_FALSE(home.exists("morvala/obs"));
  // Typed into and left open at the end: written.
  n.Show();
  n.RichEdit1->UserEdit(u"ب", 0);
  n.SaveBeforeExit();
  EXPECT_EQ(notebookFile(), ui::EncodeText(u"ب\r\n", ui::TextEncoding::Ansi));
  EXPECT_TRUE(host.errors.empty());
}

// The notebook file cannot be read (mode 0200, as another user would leave it for us): start-up
// reports it, an unchanged notebook leaves it alone, and changed notes keep it as obs.bak. Run
// as an ordinary user; under root the check runs in a child process that becomes "nobody".
TEST_F(NotebookTest, AnUnreadableNotebookIsNeverOverwritten) {
  const std::string notes = ui::EncodeText(u"ملاحظات المستخدم\r\n", ui::TextEncoding::Utf8);
  home.write("morvala/obs", notes);
  const std::filesystem::path obs = home.dir() / "morvala" / "obs";
  auto scenario = [&]() -> std::string {
    if (chmod(obs.c_str(), 0200) != 0) return "cannot make the notebook unreadable";
    if (access(obs.c_str(), R_OK) == 0) return "skip";
    TForm5& n = run();
    if (host.errors.size() != 1) return "start-up did not report the unreadable file";
    if (host.errors[0].find(u"تعذرت قراءة الملف") != 0) return "the start-up error is not the Arabic read error";
    if (n.RichEdit1->Text() != kInitial) return "the notebook does not show its initial line";
    openAndClose(n);
    if (home.exists("morvala/obs.bak")) return "an unchanged notebook made a backup";
    openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"جديد", 0); });
    if (!home.exists("morvala/obs.bak")) return "the unreadable notes were not kept";
    if (host.messages.size() != 1) return "the user was not told about the backup";
    if (host.errors.size() != 1) return "closing reported an error";
    return "";
  };
  if (geteuid() != 0) {
    const std::string failure = scenario();
    if (failure == "skip") GTEST_SKIP() << "this process can read every file";
    EXPECT_EQ(failure, "");
  } else {
    for (const auto& p : {home.dir(), home.dir() / "morvala", obs})
      if (chown(p.c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "files cannot be given to other users here";
    EXPECT_AS_USER(kNobody, kNobody, {}, scenario);
  }
  chmod(obs.c_str(), 0600);
  EXPECT_EQ(home.bytes("morvala/obs.bak"), notes);
  EXPECT_EQ(home.bytes("morvala/obs"), ui::EncodeText(u"جديد\r\n", ui::TextEncoding::Ansi));
}

// ------------------------------------------------------------------ links, damaged texts, obs.bak

// The notebook file is a link to a drive that is not mounted: start-up reports that it cannot be
// read, an unchanged close writes nothing, and changed notes are refused rather than cut loose
// from the real ones; the link stays as it is.
TEST_F(NotebookTest, ANotebookLinkThatLeadsNowhereIsAFailedLoadAndStaysALink) {
  std::filesystem::create_directory(home.dir() / "morvala");
  const std::filesystem::path obs = home.dir() / "morvala" / "obs", usb = home.dir() / "media" / "usb" / "obs";
  std::filesystem::create_symlink(usb, obs);
  TForm5& n = run();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], u"تعذرت قراءة الملف " + ui::QuotedName(home.path("morvala/obs")) + u": الملف أو المجلد غير موجود");
  EXPECT_EQ(n.RichEdit1->Text(), kInitial);
  openAndClose(n);
  n.SaveBeforeExit();
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_FALSE(n.Showing());
  EXPECT_TRUE(std::filesystem::is_symlink(obs));
  // Typed into: the close fails, naming the link and why, and the window stays open.
  n.Show();
  n.RichEdit1->UserEdit(u"ملاحظة", 0);
  n.Close();
  ASSERT_EQ(host.errors.size(), 2u);
  EXPECT_EQ(host.errors[1], u"تعذرت كتابة الملف " + ui::QuotedName(home.path("morvala/obs")) + u": رابط رمزي إلى مكان غير موجود");
  EXPECT_TRUE(n.Showing());
  // Quitting with the notes still unwritten: they are kept in obs.bak, never through the link,
  // and the next run says where they are.
  n.SaveBeforeExit();
  EXPECT_TRUE(std::filesystem::is_symlink(obs));
  EXPECT_FALSE(std::filesystem::exists(home.dir() / "media"));
  EXPECT_EQ(home.bytes("morvala/obs.bak"), ui::EncodeText(u"ملاحظة\r\n", ui::TextEncoding::Ansi));
  host.errors.clear();
  TForm5& next = run();
  EXPECT_TRUE(host.messages.empty());
  openAndClose(next);
  openAndClose(next);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], u"عند الخروج من البرنامج في المرة السابقة: تعذرت كتابة ملف الملاحظات " +
                                  ui::QuotedName(home.path("morvala/obs")) + u"، فحُفظت ملاحظاتك في الملف " +
                                  ui::QuotedName(home.path("morvala/obs.bak")) + u".");
  EXPECT_TRUE(std::filesystem::is_symlink(obs));
}

// UTF-8 notes but for one stray Latin-1 byte: read as UTF-8, not as mojibake, and counted as
// damaged: the file is kept as obs.bak before the first write.
TEST_F(NotebookTest, MostlyUtf8NotesAreReadAsUtf8AndTheOldFileIsKept) {
  const std::string notes = "\xD9\x85\xD9\x84\xD8\xA7\xD8\xAD\xD8\xB8\xD8\xA9 caf\xE9\r\n";  // ملاحظة café
  home.write("morvala/obs", notes);
  TForm5& n = run();
  EXPECT_EQ(n.RichEdit1->Text(), u"ملاحظة caf\uFFFD\r\n");
  openAndClose(n);
  EXPECT_TRUE(notebookFile() == notes);
  EXPECT_FALSE(home.exists("morvala/obs.bak"));
  openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"ملاحظة جديدة\r\n", 0); });
  EXPECT_TRUE(home.bytes("morvala/obs.bak") == notes);
  EXPECT_EQ(notebookFile(), ui::EncodeText(u"ملاحظة جديدة\r\n", ui::TextEncoding::Ansi));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.errors.empty());
}

// Another program saved the notebook while this one ran, and obs.bak is a link to a file of the
// user's: our notes go to obs.bak as a file of its own, never into the file it named. When that
// happens as the program quits, the next run says so once, when the notebook first shows.
TEST_F(NotebookTest, NotesKeptAsideGoToObsBakItselfAndAreToldOfEvenAtQuit) {
  home.write("morvala/obs", ui::EncodeText(u"ا\r\n", ui::TextEncoding::Utf8));
  home.write("important.txt", "important");
  const std::filesystem::path bak = home.dir() / "morvala" / "obs.bak";
  const std::string theirs = ui::EncodeText(u"ملاحظات البرنامج الآخر\r\n", ui::TextEncoding::Utf8);
  const std::u16string kept = u"حُفظت ملاحظاتك في الملف " + ui::QuotedName(home.path("morvala/obs.bak"));
  for (bool atQuit : {false, true}) {
    SCOPED_TRACE(atQuit ? "at quit" : "at close");
    std::filesystem::remove(bak);
    std::filesystem::create_symlink(home.dir() / "important.txt", bak);
    host.messages.clear();
    TForm5& n = run();
    ui::WriteFileBytes(home.path("morvala/obs"), theirs);
    if (atQuit) {
      n.Show();
      n.RichEdit1->UserEdit(u"ملاحظاتي", 0);
      n.SaveBeforeExit();
      EXPECT_TRUE(host.messages.empty());
    } else {
      openAndClose(n, [](TForm5& open) { open.RichEdit1->UserEdit(u"ملاحظاتي", 0); });
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_NE(host.messages[0].find(kept), std::u16string::npos);
    }
    EXPECT_FALSE(std::filesystem::is_symlink(bak));
    EXPECT_EQ(home.bytes("morvala/obs.bak"), ui::EncodeText(u"ملاحظاتي\r\n", ui::TextEncoding::Utf8));
    EXPECT_EQ(home.bytes("important.txt"), "important");
    EXPECT_EQ(notebookFile(), theirs);
    // The next run.
    host.messages.clear();
    TForm5& next = run();
    EXPECT_TRUE(host.messages.empty());
    openAndClose(next);
    openAndClose(next);
    if (atQuit) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_NE(host.messages[0].find(kept), std::u16string::npos);
    } else {
      EXPECT_TRUE(host.messages.empty());
    }
    host.messages.clear();
    run();
    openAndClose(program->Form5());
    EXPECT_TRUE(host.messages.empty());
  }
  EXPECT_TRUE(host.errors.empty());
}

// ------------------------------------------------------------------ notes kept aside are never overwritten

// The messages of the next run's first showing and of a close, in the words the user reads.
std::u16string AtLastQuit() { return u"عند الخروج من البرنامج في المرة السابقة: "; }
std::u16string NotWritten(const TempHome& home, const std::string& kept) {
  return u"تعذرت كتابة ملف الملاحظات " + ui::QuotedName(home.path("morvala/obs")) + u"، فحُفظت ملاحظاتك في الملف " +
         ui::QuotedName(home.path("morvala/" + kept)) + u".";
}
std::u16string KeptAside(const TempHome& home, const std::string& kept) {
  return u"تغير ملف الملاحظات " + ui::QuotedName(home.path("morvala/obs")) +
         u" بعد أن قرأه البرنامج، ربما حفظه برنامج آخر، فلم تُكتب الملاحظات فوقه: حُفظت ملاحظاتك في الملف " +
         ui::QuotedName(home.path("morvala/" + kept)) + u".";
}
std::u16string OldKept(const TempHome& home, const std::string& kept) {
  return u"لم يُقرأ ملف الملاحظات " + ui::QuotedName(home.path("morvala/obs")) +
         u" كما هو عند بدء البرنامج، فحُفظت نسخته السابقة في الملف " + ui::QuotedName(home.path("morvala/" + kept)) +
         u" قبل كتابة ملاحظاتك.";
}
std::string Utf8Notes(const std::u16string& text) { return ui::EncodeText(text + u"\r\n", ui::TextEncoding::Utf8); }

// Run 1: the notebook file is a link to a drive that is not mounted, the user quits and the notes
// go to obs.bak; the next start says so. Run 2: a new note, the quit fails again: run 1's notes
// stay in obs.bak and the new ones go to obs.bak.1, which the next start names; and so on.
TEST_F(NotebookTest, FailedQuitsInARowKeepEveryRunsNotes) {
  std::filesystem::create_directory(home.dir() / "morvala");
  const std::filesystem::path obs = home.dir() / "morvala" / "obs";
  std::filesystem::create_symlink(home.dir() / "media" / "usb" / "obs", obs);
  const std::u16string notes[] = {u"ملاحظات التشغيل الأول", u"ملاحظة التشغيل الثاني", u"والثالث"};
  const std::string kept[] = {"obs.bak", "obs.bak.1", "obs.bak.2"};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    host.messages.clear();
    TForm5& n = run();
    n.Show();
    // The start names the file the last run's notes went to, and that file only.
    if (r == 0) {
      EXPECT_TRUE(host.messages.empty());
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0], AtLastQuit() + NotWritten(home, kept[r - 1]));
    }
    n.RichEdit1->UserEdit(notes[r], 0);
    n.SaveBeforeExit();
    for (int k = 0; k <= r; ++k) EXPECT_EQ(home.bytes("morvala/" + kept[k]), ui::EncodeText(notes[k] + u"\r\n", ui::TextEncoding::Ansi)) << k;
    EXPECT_FALSE(home.exists("morvala/obs.bak." + std::to_string(r + 1)));
    EXPECT_TRUE(std::filesystem::is_symlink(obs));
  }
  host.messages.clear();
  openAndClose(run());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], AtLastQuit() + NotWritten(home, "obs.bak.2"));
  EXPECT_FALSE(home.exists("media"));
}

// Another running copy of the program saved the notebook, in run after run, at a close and at a
// quit: every time ours are kept beside theirs under a name of their own, and the message names it.
TEST_F(NotebookTest, NotesKeptAsideAgainAndAgainKeepEveryNote) {
  home.write("morvala/obs", Utf8Notes(u"ا"));
  auto theirs = [](int i) { return Utf8Notes(u"ملاحظات البرنامج الآخر " + ui::FromUtf8(std::to_string(i))); };
  auto mine = [](int i) { return u"ملاحظاتي " + ui::FromUtf8(std::to_string(i)); };
  // Run 1 quits: obs.bak, told at the next start.
  TForm5& first = run();
  ui::WriteFileBytes(home.path("morvala/obs"), theirs(1));
  first.Show();
  first.RichEdit1->UserEdit(mine(1), 0);
  first.SaveBeforeExit();
  EXPECT_TRUE(host.messages.empty());
  // Run 2 quits too: obs.bak.1; obs.bak, just told about, stays.
  TForm5& second = run();
  second.Show();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], AtLastQuit() + KeptAside(home, "obs.bak"));
  ui::WriteFileBytes(home.path("morvala/obs"), theirs(2));
  second.RichEdit1->UserEdit(mine(2), 0);
  second.SaveBeforeExit();
  // Run 3 keeps them at a close, told at once, then at its quit.
  TForm5& third = run();
  ui::WriteFileBytes(home.path("morvala/obs"), theirs(3));
  openAndClose(third, [&](TForm5& open) { open.RichEdit1->UserEdit(mine(3), 0); });
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[1], AtLastQuit() + KeptAside(home, "obs.bak.1"));
  EXPECT_EQ(host.messages[2], KeptAside(home, "obs.bak.2"));
  third.RichEdit1->UserEdit(mine(4), 0);
  third.SaveBeforeExit();
  openAndClose(run());
  ASSERT_EQ(host.messages.size(), 4u);
  EXPECT_EQ(host.messages[3], AtLastQuit() + KeptAside(home, "obs.bak.3"));
  // Every note is where it was said to be.
  EXPECT_EQ(notebookFile(), theirs(3));
  EXPECT_EQ(home.bytes("morvala/obs.bak"), Utf8Notes(mine(1)));
  EXPECT_EQ(home.bytes("morvala/obs.bak.1"), Utf8Notes(mine(2)));
  EXPECT_EQ(home.bytes("morvala/obs.bak.2"), Utf8Notes(mine(3)));
  EXPECT_EQ(home.bytes("morvala/obs.bak.3"), Utf8Notes(mine(4)));
  EXPECT_FALSE(home.exists("morvala/obs.bak.4"));
  EXPECT_TRUE(host.errors.empty());
}

// One running copy of the program as far as the notebook goes: its window, created as the
// program creates it at start-up. Several can run at once.
struct RunningCopy {
  explicit RunningCopy(ui::Host& host) : app(host), notebook(app, forms) { notebook.DoCreate(); }
  ui::Application app;
  ProgramForms forms;
  TForm5 notebook;
};

// The old bytes of a notebook file that could not be read whole are kept before the first write,
// but never over notes kept aside: neither notes another copy kept as it quit, which the user has
// not been shown yet, nor notes the user was told about at this start.
TEST_F(NotebookTest, TheOldFileIsKeptBesideNotesKeptEarlier) {
  const std::string damaged = "\xEF\xBB\xBF\xD8\xA8\xFF\r\n";
  {
    SCOPED_TRACE("notes not yet shown");
    home.write("morvala/obs", Utf8Notes(u"ا"));
    RunningCopy other(host);  // started before the file changed
    home.write("morvala/obs", damaged);
    RunningCopy copy(host);
    // The other copy quits with notes of its own: they go to obs.bak, for the next start.
    other.notebook.Show();
    other.notebook.RichEdit1->UserEdit(u"ملاحظات النسخة الأخرى", 0);
    other.notebook.SaveBeforeExit();
    EXPECT_EQ(home.bytes("morvala/obs.bak"), Utf8Notes(u"ملاحظات النسخة الأخرى"));
    EXPECT_TRUE(host.messages.empty());
    // This one writes its notes over the damaged file, kept first in obs.bak.1.
    copy.notebook.Show();
    copy.notebook.RichEdit1->UserEdit(u"ب", 0);
    copy.notebook.Close();
    EXPECT_FALSE(copy.notebook.Showing());
    EXPECT_EQ(home.bytes("morvala/obs.bak"), Utf8Notes(u"ملاحظات النسخة الأخرى"));
    EXPECT_TRUE(home.bytes("morvala/obs.bak.1") == damaged);
    EXPECT_EQ(notebookFile(), Utf8Notes(u"ب"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], OldKept(home, "obs.bak.1"));
    // The next start still tells of the other copy's notes.
    openAndClose(run());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1], AtLastQuit() + KeptAside(home, "obs.bak"));
  }
  {
    SCOPED_TRACE("notes told about at this start");
    std::filesystem::remove_all(home.dir() / "morvala");
    host.messages.clear();
    std::filesystem::create_directory(home.dir() / "morvala");
    std::filesystem::create_symlink(home.dir() / "media" / "obs", home.dir() / "morvala" / "obs");
    TForm5& n = run();
    n.Show();
    n.RichEdit1->UserEdit(u"ملاحظات التشغيل الأول", 0);
    n.SaveBeforeExit();
    // The drive is back, with a file that cannot be read whole.
    home.write("media/obs", damaged);
    TForm5& next = run();
    openAndClose(next, [](TForm5& open) { open.RichEdit1->UserEdit(u"ب", 0); });
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], AtLastQuit() + NotWritten(home, "obs.bak"));
    EXPECT_EQ(host.messages[1], OldKept(home, "obs.bak.1"));
    EXPECT_EQ(home.bytes("morvala/obs.bak"), ui::EncodeText(u"ملاحظات التشغيل الأول\r\n", ui::TextEncoding::Ansi));
    EXPECT_TRUE(home.bytes("morvala/obs.bak.1") == damaged);
    EXPECT_EQ(home.bytes("media/obs"), Utf8Notes(u"ب"));
  }
}

// A model of the notebook's files over random runs of the program: the user opens the notebook,
// types, closes it and quits; another copy of the program saves the notebook, sometimes with bytes
// that do not decode; the drive that holds it is unmounted and mounted again; the user deletes a
// kept file once told about it. After every step the notebook file, the kept files, the window,
// the messages and the errors are what the model says, and no note has been lost.
class NotebookModel {
 public:
  NotebookModel(TempHome& home, ui::ScriptedHost& host, unsigned seed) : home_(home), host_(host), random_(seed) {
    std::filesystem::create_directories(home.dir() / "morvala");
    std::filesystem::create_symlink(home.dir() / "drive" / "obs", home.dir() / "morvala" / "obs");
    drive_ = {"s0"};
    made_ = {"s0"};
    writeDrive(false);
    start();
  }

  // Runs `steps` random steps; stops at the first difference, described.
  std::string run(int steps) {
    for (int i = 0; i < steps; ++i) {
      std::string what;
      switch (random_() % 11) {
        case 0: case 1: what = open(); break;
        case 2: case 3: case 4: what = type(); break;
        case 5: what = close(); break;
        case 6: what = quit(); break;
        case 7: what = otherCopySaves(); break;
        case 8: what = mountOrUnmount(); break;
        case 9: what = deleteToldFile(); break;
        case 10:
          what = open();
          what += type();
          what += close();
          break;
      }
      history_ += what + "| ";
      const std::string diff = compare();
      if (!diff.empty()) return "step " + std::to_string(i) + " (" + what + "): " + diff + "\nafter: " + history_;
    }
    return "";
  }

 private:
  using Tokens = std::vector<std::string>;
  struct Kept {
    Tokens notes;
    bool told = false;
  };

  // ------------------------------------------------------------ the user and the world

  std::string open() {
    if (open_) return "open: already";
    copy_->notebook.Show();
    open_ = true;
    if (!shown_) {
      // The first showing tells what the last run kept as it quit, each file once.
      shown_ = true;
      if (!noted_.empty()) {
        std::u16string message = AtLastQuit();
        for (size_t i = 0; i < noted_.size(); ++i) {
          message += i ? u"\n" : u"";
          message += expectedMessage(noted_[i]);
          kept_[noted_[i].second].told = true;
        }
        messages_.push_back(message);
        noted_.clear();
      }
    }
    return "open ";
  }

  std::string type() {
    if (!open_) return "type: closed";
    const std::string token = "u" + std::to_string(++tokens_);
    ui::RichEdit& edit = *copy_->notebook.RichEdit1;
    std::u16string text = edit.Text() + u" " + ui::FromUtf8(token);
    edit.UserEdit(text, static_cast<int>(text.size()));
    window_.push_back(token);
    made_.insert(token);
    return "type " + token + " ";
  }

  std::string close() {
    if (!open_) return "close: closed";
    const Outcome o = save(true);
    if (o == Outcome::Failed) {
      errors_ += 1;
      const bool again = unsaved_ && *unsaved_ == window_;
      unsaved_ = window_;
      if (again) open_ = false;
    } else {
      unsaved_.reset();
      open_ = false;
    }
    copy_->notebook.Close();
    return "close ";
  }

  std::string quit() {
    if (window_ != saved_) {
      const Outcome o = save(false);
      if (o == Outcome::Failed) keep(kNotWritten, window_, false);
    }
    copy_->notebook.SaveBeforeExit();
    copy_.reset();
    start();
    return "quit ";
  }

  std::string otherCopySaves() {
    if (!mounted_) return "other: unmounted";
    drive_.push_back("o" + std::to_string(++tokens_));
    made_.insert(drive_.back());
    writeDrive(random_() % 2 == 0);
    ++driveVersion_;
    return damaged_ ? "other saves damaged " : "other saves ";
  }

  std::string mountOrUnmount() {
    const std::filesystem::path on = home_.dir() / "drive", off = home_.dir() / "drive.off";
    std::filesystem::rename(mounted_ ? on : off, mounted_ ? off : on);
    mounted_ = !mounted_;
    return mounted_ ? "mount " : "unmount ";
  }

  std::string deleteToldFile() {
    std::vector<int> told;
    for (const auto& [index, k] : kept_)
      if (k.told) told.push_back(index);
    if (told.empty()) return "delete: nothing told";
    const int index = told[random_() % told.size()];
    std::filesystem::remove(home_.dir() / "morvala" / keptName(index));
    // What was only there is gone by the user's choice, also when the window still shows it:
    // the program counts it as saved.
    const Tokens gone = kept_[index].notes;
    kept_.erase(index);
    std::set<std::string> elsewhere(drive_.begin(), drive_.end());
    for (const auto& [i, k] : kept_) elsewhere.insert(k.notes.begin(), k.notes.end());
    for (const std::string& t : gone)
      if (!elsewhere.count(t)) deleted_.insert(t);
    return "delete " + keptName(index) + " ";
  }

  // ------------------------------------------------------------ the model

  enum class Outcome { Nothing, Written, KeptAside, Failed };
  static constexpr int kNotWritten = 0, kAside = 1, kOld = 2;

  // A run starts: the notebook file is read when the drive is there.
  void start() {
    copy_ = std::make_unique<RunningCopy>(host_);
    open_ = shown_ = false;
    unsaved_.reset();
    if (mounted_) {
      window_ = drive_;
      loaded_ = driveVersion_;
      damagedLoad_ = damaged_;
    } else {
      window_.clear();  // the initial line, after the error
      loaded_.reset();
      damagedLoad_ = true;
      errors_ += 1;
    }
    saved_ = window_;
  }

  // The notebook's rules, as the user sees them.
  Outcome save(bool tell) {
    if (window_ == saved_) return Outcome::Nothing;
    if (mounted_ && loaded_ != driveVersion_) {
      keep(kAside, window_, tell);
      saved_ = window_;
      return Outcome::KeptAside;
    }
    if (!mounted_) return Outcome::Failed;
    if (damagedLoad_) keep(kOld, drive_, tell);
    drive_ = window_;
    damaged_ = damagedLoad_ = false;
    loaded_ = ++driveVersion_;
    saved_ = window_;
    return Outcome::Written;
  }

  void keep(int kind, const Tokens& notes, bool tell) {
    int index = 0;
    while (kept_.count(index)) ++index;
    kept_[index] = {notes, tell};
    if (tell) messages_.push_back(expectedMessage({kind, index}));
    else noted_.push_back({kind, index});
  }

  std::u16string expectedMessage(std::pair<int, int> kept) const {
    const std::string name = keptName(kept.second);
    return kept.first == kNotWritten ? NotWritten(home_, name)
           : kept.first == kAside    ? KeptAside(home_, name)
                                     : OldKept(home_, name);
  }

  static std::string keptName(int index) { return index ? "obs.bak." + std::to_string(index) : "obs.bak"; }

  // Another copy of the program writes the notebook file (the model's drive_).
  void writeDrive(bool damaged) {
    std::string text;
    for (const std::string& t : drive_) text += t + " ";
    std::string bytes = ui::EncodeText(ui::FromUtf8(text) + u"\r\n", ui::TextEncoding::Utf8);
    if (damaged) bytes += "\xFF";
    damaged_ = damaged;
    home_.write("drive/obs", bytes);
  }

  // ------------------------------------------------------------ the comparison

  static Tokens tokensOf(const std::u16string& text) {
    Tokens tokens;
    std::string t;
    for (char16_t c : text + u" ") {
      if (c < 128 && std::isalnum(static_cast<int>(c))) {
        t += static_cast<char>(c);
      } else if (!t.empty()) {
        tokens.push_back(t);
        t.clear();
      }
    }
    return tokens;
  }
  Tokens fileTokens(const std::filesystem::path& p) const {
    return tokensOf(ui::DecodeText(ui::ReadFileBytes(ui::FromUtf8(p.string()))));
  }

  std::string compare() {
    std::ostringstream out;
    auto tokens = [](const Tokens& t) {
      std::string s;
      for (const std::string& x : t) s += x + " ";
      return "[" + s + "]";
    };
    const Tokens window = tokensOf(copy_->notebook.RichEdit1->Text());
    if (window != window_) out << "the window holds " << tokens(window) << ", not " << tokens(window_) << "; ";
    if (copy_->notebook.Showing() != open_) out << "the notebook is " << (open_ ? "closed" : "open") << "; ";
    const Tokens drive = fileTokens(home_.dir() / (mounted_ ? "drive" : "drive.off") / "obs");
    if (drive != drive_) out << "the notebook file holds " << tokens(drive) << ", not " << tokens(drive_) << "; ";
    int last = -1;
    for (const auto& [index, k] : kept_) last = index;
    for (int index = 0; index <= last + 3; ++index) {
      const std::filesystem::path p = home_.dir() / "morvala" / keptName(index);
      const auto it = kept_.find(index);
      if (it == kept_.end()) {
        if (std::filesystem::exists(std::filesystem::symlink_status(p))) out << keptName(index) << " should not be there; ";
      } else if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(p))) {
        out << keptName(index) << " is missing; ";
      } else if (fileTokens(p) != it->second.notes) {
        out << keptName(index) << " holds " << tokens(fileTokens(p)) << ", not " << tokens(it->second.notes) << "; ";
      }
    }
    if (host_.messages != messages_) {
      out << "messages: ";
      for (size_t i = 0; i < std::max(host_.messages.size(), messages_.size()); ++i)
        if (i >= host_.messages.size() || i >= messages_.size() || host_.messages[i] != messages_[i])
          out << "#" << i << " is \"" << (i < host_.messages.size() ? ui::ToUtf8(host_.messages[i]) : "")
              << "\", not \"" << (i < messages_.size() ? ui::ToUtf8(messages_[i]) : "") << "\"; ";
    }
    if (host_.errors.size() != errors_) out << host_.errors.size() << " errors, not " << errors_ << "; ";
    // No note lost: every one the user typed or another copy saved is in the window, in the
    // notebook file or in a kept file, but those in kept files the user deleted.
    std::set<std::string> somewhere(window.begin(), window.end());
    somewhere.insert(drive.begin(), drive.end());
    for (const auto& [index, k] : kept_) somewhere.insert(k.notes.begin(), k.notes.end());
    for (const std::string& t : made_)
      if (!somewhere.count(t) && !deleted_.count(t)) out << "note " << t << " lost; ";
    return out.str();
  }

  TempHome& home_;
  ui::ScriptedHost& host_;
  std::mt19937 random_;
  std::unique_ptr<RunningCopy> copy_;
  // The drive and the notebook file on it.
  bool mounted_ = true;
  Tokens drive_;
  int driveVersion_ = 0;
  bool damaged_ = false;
  // The kept files, by number; those kept as a run quit, until a start tells of them.
  std::map<int, Kept> kept_;
  std::vector<std::pair<int, int>> noted_;
  // The running copy: its window, what it loaded or wrote, and what it saw then.
  Tokens window_, saved_;
  std::optional<Tokens> unsaved_;
  std::optional<int> loaded_;
  bool damagedLoad_ = false;
  bool open_ = false, shown_ = false;
  int tokens_ = 0;
  // Every note made, and those the user deleted with a kept file.
  std::set<std::string> made_, deleted_;
  std::vector<std::u16string> messages_;
  size_t errors_ = 0;
  std::string history_;
};

TEST_F(NotebookTest, RandomRunsNeverLoseANote) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    TempHome fresh;  // each seed in a home folder of its own
    ui::ScriptedHost scripted;
    NotebookModel model(fresh, scripted, seed);
    EXPECT_EQ(model.run(120), "");
  }
}

}  // namespace
