// The notebook: its file under the home folder, loaded at start-up in the encoding its mark
// names and written back at every close, its export, clearing and edit actions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/program.h"
#include "foreign_files.h"
#include "main_window/main_window.h"
#include "other_user.h"
#include "size_cap.h"
#include "temp_home.h"
#include "tool_windows/notebook_window.h"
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
    // At exit the same holds, without a word.
    n.RichEdit1->UserEdit(u"ملاحظاتي الأخيرة", 0);
    n.SaveBeforeExit();
    EXPECT_EQ(notebookFile(), theirs);
    EXPECT_EQ(home.bytes("morvala/obs.bak"), ui::EncodeText(u"ملاحظاتي الأخيرة\r\n", ui::TextEncoding::Utf8));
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

}  // namespace
