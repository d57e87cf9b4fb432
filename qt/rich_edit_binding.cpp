// The rich edit: a text edit that shows the control's text and its coloured runs, follows its
// selection and reports what the user types or selects.
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "qt/binding_kit.h"
#include "ui/rich_edit.h"

namespace qt {

namespace {

// The rich edit's text in the Qt document: one block per line, and a line longer than
// kLongLine code units (the longest surah is half as long) cut into blocks of at most
// kPieceLength. The text lays out block by block, and only the blocks on view at first, so a
// line of millions of characters shows at once. The cuts are the document's only: a block
// that ends in one carries kSoftEnd as its user state, and the text read back from the
// document joins it to the next block.
constexpr int kLongLine = 65536;
constexpr int kPieceLength = 8192;
constexpr int kSoftEnd = 1;

// The toolkit lays a text out on pages, by default of 8388607 pixels (the int range over 256).
// A wrapped text taller than that keeps the layout busy for minutes, and the window stops
// answering (a notebook of one ten-million-character line).
// Such a text gets pages of kTallPage pixels, the most the fixed point holds with room to
// spare; it then lays out whole when it is shown, a second or two for ten million characters.
// A text too tall even for those pages is shown without wrapping: its lines and the pieces of
// its long lines one below the other.
constexpr double kDefaultPage = 8388607.0;
constexpr double kTallPage = 30000000.0;

// How tall the text would be wrapped to the given width, roughly.
double WrappedHeight(const QTextDocument& doc, int width) {
  const QFontMetricsF fm(doc.defaultFont());
  const double perLine = std::max(1.0, width - 2 * doc.documentMargin());
  const double lines = doc.characterCount() * fm.averageCharWidth() / perLine + doc.blockCount();
  return lines * fm.lineSpacing();
}

// A text edit that tells when it has been resized: the toolkit then sets the page size anew.
class PagedTextEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  std::function<void()> afterResize;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTextEdit::resizeEvent(e);
    if (afterResize) afterResize();
  }
};

// Where the text's long lines are cut: positions before which a piece starts, ascending,
// after a blank where one is near.
std::vector<int> SoftCuts(const std::u16string& text) {
  std::vector<int> cuts;
  const int n = static_cast<int>(text.size());
  int lineStart = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && text[static_cast<size_t>(i)] != u'\r' && text[static_cast<size_t>(i)] != u'\n') continue;
    for (int from = lineStart; i - lineStart > kLongLine && i - from > kPieceLength;) {
      int cut = from + kPieceLength;
      int blank = cut;
      while (blank > cut - 512 && text[static_cast<size_t>(blank - 1)] != u' ') --blank;
      if (text[static_cast<size_t>(blank - 1)] == u' ') cut = blank;
      else if (QChar::isHighSurrogate(text[static_cast<size_t>(cut - 1)])) --cut;
      cuts.push_back(cut);
      from = cut;
    }
    if (i + 1 < n && text[static_cast<size_t>(i)] == u'\r' && text[static_cast<size_t>(i + 1)] == u'\n') ++i;
    lineStart = i + 1;
  }
  return cuts;
}

// Positions of the ui text against the document's: a line break (CR LF, or CR or LF alone)
// is one position in the document, a cut of a long line one position more.
class PositionMap {
 public:
  // From the ui text and its cuts.
  void Build(const std::u16string& text, const std::vector<int>& cuts) {
    blocks_.clear();
    const int n = static_cast<int>(text.size());
    auto at = [&](int i) { return text[static_cast<size_t>(i)]; };
    int start = 0, qt = 0;
    size_t c = 0;
    for (;;) {
      const int nextCut = c < cuts.size() ? cuts[c] : n + 1;
      int j = start;
      while (j < n && j < nextCut && at(j) != u'\r' && at(j) != u'\n') ++j;
      int sep = 0, next = j;
      if (j == nextCut) ++c;  // a cut: the next block starts with the character at j
      else if (j < n) next = j + (sep = at(j) == u'\r' && j + 1 < n && at(j + 1) == u'\n' ? 2 : 1);
      blocks_.push_back({start, qt, j - start, sep});
      qt += j - start + 1;
      if (j >= n) break;
      start = next;
    }
  }
  // From the document, whose line breaks stand for CR LF.
  void Build(const QTextDocument& doc) {
    blocks_.clear();
    int ui = 0, qt = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      const int len = b.length() - 1;
      const int sep = !b.next().isValid() ? 0 : b.userState() == kSoftEnd ? 0 : 2;
      blocks_.push_back({ui, qt, len, sep});
      ui += len + sep;
      qt += len + 1;
    }
  }
  // A position between CR and LF stands at the start of the next line, as a line break is
  // one position in the rich edit control.
  int ToQt(int pos) const {
    const Block* b = find(pos, &Block::ui);
    if (!b) return pos;
    int d = pos - b->ui;
    return d <= b->len ? b->qt + d : b->qt + b->len + 1;
  }
  // Block k of the document ends in a cut, not in a line break.
  bool CutAfter(size_t k) const { return k + 1 < blocks_.size() && blocks_[k].sep == 0; }
  int ToUi(int pos) const {
    const Block* b = find(pos, &Block::qt);
    if (!b) return pos;
    return b->ui + std::min(pos - b->qt, b->len);
  }

 private:
  struct Block {
    int ui, qt, len, sep;  // starts, length of the text, ui length of the break after it
  };
  const Block* find(int pos, int Block::*key) const {
    if (blocks_.empty()) return nullptr;
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), pos, [key](int p, const Block& b) { return p < b.*key; });
    return it == blocks_.begin() ? &blocks_.front() : &*(it - 1);
  }
  std::vector<Block> blocks_;
};

// The text of a stretch of the ui text for the document: line breaks as the document's, a
// break at every cut.
QString DocumentText(const std::u16string& text, int from, int to, const std::vector<int>& cuts) {
  QString s;
  s.reserve(to - from + 16);
  auto cut = std::upper_bound(cuts.begin(), cuts.end(), from);
  for (int i = from; i < to; ++i) {
    if (cut != cuts.end() && *cut == i) {
      s += QChar('\n');
      ++cut;
    }
    char16_t ch = text[static_cast<size_t>(i)];
    if (ch == u'\r' && i + 1 < to && text[static_cast<size_t>(i + 1)] == u'\n') continue;  // CR LF: one break
    s += ch == u'\r' ? QChar('\n') : QChar(ch);
  }
  return s;
}

// The text the document holds, as the ui text: CR LF between lines, nothing at a cut.
std::u16string WidgetText(const QTextDocument& doc) {
  std::u16string t;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QString s = b.text();
    t.append(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
    if (b.next().isValid() && b.userState() != kSoftEnd) t += u"\r\n";
  }
  return t;
}

class RichEditBinding : public Binding {
 public:
  RichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c), rich_(static_cast<ui::RichEdit&>(c)) {
    auto* edit = new PagedTextEdit(parent);
    // Resizes come in bursts as a window shows: the pages are fitted once, after the burst.
    fit_ = new QTimer(edit);
    fit_->setSingleShot(true);
    fit_->setInterval(50);
    QObject::connect(fit_, &QTimer::timeout, edit, [this] { fitPages(); });
    edit->afterResize = [this] { fit_->start(); };
    edit_ = edit;
    edit_->setAcceptRichText(false);
    edit_->setUndoRedoEnabled(false);
    widget_ = edit_;
    QObject::connect(edit_, &QTextEdit::selectionChanged, edit_, [this] { userSelected(); });
    QObject::connect(edit_, &QTextEdit::cursorPositionChanged, edit_, [this] { userSelected(); });
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] { userTyped(); });
    // A line break typed or pasted inside a block that ends in a cut splits it: the new
    // breaks are line breaks, and the cut ends the last of the pieces, where it stands now.
    QObject::connect(edit_->document(), &QTextDocument::contentsChange, edit_, [this](int from, int, int added) {
      if (fe_.Syncing() || added <= 0) return;
      QTextDocument* doc = edit_->document();
      QTextBlock first = doc->findBlock(from), last = doc->findBlock(from + added);
      if (!first.isValid() || !last.isValid() || first == last) return;
      const int state = first.userState();
      for (QTextBlock b = first; b.isValid() && b != last; b = b.next()) b.setUserState(-1);
      last.setUserState(state);
    });
  }

 protected:
  void userSelected() {
    if (fe_.Syncing() || typing_) return;
    QTextCursor cur = edit_->textCursor();
    int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
    if (a == rich_.SelStart() && b - a == rich_.SelLength()) return;
    selStart_ = a;
    selLength_ = b - a;
    fe_.Deliver([&] { rich_.UserSelect(a, b - a); });
  }
  void userTyped() {
    if (fe_.Syncing() || rich_.ReadOnly) return;
    std::u16string t = WidgetText(*edit_->document());
    if (t == rich_.Text()) return;
    map_.Build(*edit_->document());
    QTextCursor cur = edit_->textCursor();
    int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
    selStart_ = a;
    selLength_ = b - a;
    typing_ = true;
    fe_.Deliver([&] { rich_.UserEdit(std::move(t), a, b - a); });
    typing_ = false;
  }

  void rebuild() {
    QTextDocument* doc = edit_->document();
    const std::u16string& text = rich_.Text();
    const std::vector<int> cuts = SoftCuts(text);
    map_.Build(text, cuts);
    QTextCharFormat plain;
    QColor base = ToQColor(rich_.Font.Color);
    plain.setForeground(base.isValid() ? base : QColor(Qt::black));
    plain.setFont(MapFont(rich_.Font));
    doc->clear();
    QTextCursor cur(doc);
    cur.beginEditBlock();
    QTextBlockFormat block;
    block.setLayoutDirection(rich_.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    block.setAlignment(ToQAlign(rich_.Alignment));
    cur.setBlockFormat(block);
    // One pass: plain stretches and coloured runs in order.
    int pos = 0;
    auto insert = [&](int from, int to, const QTextCharFormat& f) {
      if (to > from) cur.insertText(DocumentText(text, from, to, cuts), f);
    };
    for (const ui::TextRun& r : rich_.Runs()) {
      insert(pos, r.Start, plain);
      QTextCharFormat f = plain;
      QColor c = ToQColor(r.Color);
      f.setForeground(c.isValid() ? c : plain.foreground().color());
      f.setFontWeight(r.Style & ui::fsBold ? QFont::Bold : QFont::Normal);
      f.setFontItalic(r.Style & ui::fsItalic);
      f.setFontUnderline(r.Style & ui::fsUnderline);
      f.setFontStrikeOut(r.Style & ui::fsStrikeOut);
      insert(r.Start, r.Start + r.Length, f);
      pos = r.Start + r.Length;
    }
    insert(pos, static_cast<int>(text.size()), plain);
    cur.endEditBlock();
    if (!cuts.empty()) {
      size_t k = 0;
      for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++k)
        if (map_.CutAfter(k)) b.setUserState(kSoftEnd);
    }
    paintedRuns_ = !rich_.Runs().empty();
  }

  // Tall pages for a wrapped text that the default pages cannot hold, the default otherwise.
  // A hidden text is not laid out for its pages: it is once it shows, at its width then.
  double pageHeight() const {
    const bool tall = edit_->isVisible() && edit_->lineWrapMode() == QTextEdit::WidgetWidth &&
                      WrappedHeight(*edit_->document(), edit_->width()) > kDefaultPage / 2;
    return tall ? kTallPage : -1;
  }
  void fitPages() {
    QTextDocument* doc = edit_->document();
    const double height = pageHeight();
    if (doc->pageSize().height() != height) doc->setPageSize(QSizeF(doc->pageSize().width(), height));
  }

  void applyFont(const QFont& f) override {
    Binding::applyFont(f);
    edit_->document()->setDefaultFont(f);
    runsVersion_ = ~0ull;  // the text is drawn in the font: rebuild
  }

  void syncOwn(bool force) override {
    if (edit_->isReadOnly() != rich_.ReadOnly) {
      edit_->setReadOnly(rich_.ReadOnly);
      if (rich_.ReadOnly) edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      else edit_->setTextInteractionFlags(Qt::TextEditorInteraction);
    }
    auto bar = rich_.ScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (edit_->verticalScrollBarPolicy() != bar) edit_->setVerticalScrollBarPolicy(bar);
    if (force || border_ != rich_.BorderNone) edit_->setFrameShape((border_ = rich_.BorderNone) ? QFrame::NoFrame : QFrame::StyledPanel);
    if (force || hide_ != rich_.HideSelection) {
      hide_ = rich_.HideSelection;
      QPalette p = edit_->palette();
      if (hide_) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
      } else {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
      }
      edit_->setPalette(p);
    }
    bool textChanged = force || textVersion_ != rich_.TextVersion() || runsVersion_ != rich_.RunsVersion();
    if (textChanged) {
      textVersion_ = rich_.TextVersion();
      runsVersion_ = rich_.RunsVersion();
      // What the user typed is already in the widget, unless it still shows colours the text
      // no longer has.
      bool same = !force && !paintedRuns_ && rich_.Runs().empty() && WidgetText(*edit_->document()) == rich_.Text();
      if (!same) rebuild();
      else map_.Build(*edit_->document());
    }
    // After the text, before the caret is brought into view: how it wraps depends on it.
    const double wrappedHeight = WrappedHeight(*edit_->document(), edit_->width());
    auto wrap = rich_.WordWrap && wrappedHeight < kTallPage * 0.8 ? QTextEdit::WidgetWidth : QTextEdit::NoWrap;
    if (edit_->lineWrapMode() != wrap) edit_->setLineWrapMode(wrap);
    if (edit_->document()->pageSize().height() != pageHeight()) fit_->start();
    if (textChanged || selStart_ != rich_.SelStart() || selLength_ != rich_.SelLength()) {
      selStart_ = rich_.SelStart();
      selLength_ = rich_.SelLength();
      QTextCursor cur(edit_->document());
      int n = edit_->document()->characterCount() - 1;
      cur.setPosition(std::clamp(map_.ToQt(selStart_), 0, n));
      cur.setPosition(std::clamp(map_.ToQt(selStart_ + selLength_), 0, n), QTextCursor::KeepAnchor);
      edit_->setTextCursor(cur);
      edit_->ensureCursorVisible();
    }
  }

 private:
  ui::RichEdit& rich_;
  QTextEdit* edit_;
  QTimer* fit_;  // fits the pages once the widget has its size
  PositionMap map_;
  std::uint64_t textVersion_ = ~0ull, runsVersion_ = ~0ull;
  bool paintedRuns_ = false;  // the widget shows coloured runs
  int selStart_ = -1, selLength_ = -1;
  bool hide_ = false, border_ = false, typing_ = false;
};

}  // namespace

std::unique_ptr<Binding> MakeRichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  return std::make_unique<RichEditBinding>(fe, c, parent);
}

}  // namespace qt
