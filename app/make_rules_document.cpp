// Build tool: lays the rules-of-counting document out from its source in data/ and writes it as
// a PDF, each page headed by the product title and the page number. Run at build time on Qt's
// offscreen platform:  make_rules_document <source.html> <out.pdf>
//
// The Arabic of the document must be searchable and copyable in a PDF viewer. The PDF maps each
// drawn glyph back to text through the font's character map, so the text is set in a font whose
// map holds the joined forms of the letters (the Arabic presentation forms), and the maps are
// then rewritten to give the letters themselves (ﻗ becomes ق, ﻻ becomes لا).
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

bool IsPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

// "<0644>" or "<06440627>": UTF-16 code units in hexadecimal.
QString FromHex(const QString& hex) {
  QString out;
  for (int i = 0; i + 4 <= hex.size(); i += 4) out += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
  return out;
}

QString ToHex(const QString& text) {
  QString out;
  for (QChar c : text) out += QString("%1").arg(c.unicode(), 4, 16, QChar('0')).toUpper();
  return out;
}

// The letters of a presentation form; any other text as it is.
QString Letters(const QString& text) {
  QString out;
  for (char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    out += IsPresentationForm(c) ? one.normalized(QString::NormalizationForm_KC) : one;
  }
  return out;
}

// Rewrites a character map (the ToUnicode stream of a font): every glyph listed one by one,
// mapped to letters. Empty when the map is not in the expected form.
std::string RewriteCMap(const std::string& cmap) {
  const size_t end = cmap.find("endcmap");
  const size_t space = cmap.find("endcodespacerange\n");
  if (end == std::string::npos || space == std::string::npos) return {};
  const size_t body = space + std::string("endcodespacerange\n").size();
  std::map<unsigned, QString> glyphs;
  const QStringList lines = QString::fromLatin1(cmap.substr(body, end - body)).split('\n', Qt::SkipEmptyParts);
  enum { None, Range, Char } section = None;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.endsWith("beginbfrange")) section = Range;
    else if (line.endsWith("beginbfchar")) section = Char;
    else if (line == "endbfrange" || line == "endbfchar") section = None;
    else if (section == Char) {
      const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
      if (parts.size() != 2) return {};
      glyphs[parts[0].mid(1, parts[0].size() - 2).toUInt(nullptr, 16)] = FromHex(parts[1].mid(1, parts[1].size() - 2));
    } else if (section == Range) {
      const int open = line.indexOf('[');
      const QStringList head = line.left(open < 0 ? line.size() : open).split(' ', Qt::SkipEmptyParts);
      if (head.size() < 2) return {};
      const unsigned from = head[0].mid(1, head[0].size() - 2).toUInt(nullptr, 16);
      const unsigned to = head[1].mid(1, head[1].size() - 2).toUInt(nullptr, 16);
      if (open >= 0) {
        const QStringList list = line.mid(open + 1, line.lastIndexOf(']') - open - 1).split(' ', Qt::SkipEmptyParts);
        for (unsigned g = from; g <= to && static_cast<int>(g - from) < list.size(); ++g)
          glyphs[g] = FromHex(list[static_cast<int>(g - from)].mid(1, list[static_cast<int>(g - from)].size() - 2));
      } else {
        if (head.size() != 3) return {};
        QString first = FromHex(head[2].mid(1, head[2].size() - 2));
        for (unsigned g = from; g <= to; ++g) {
          glyphs[g] = first;
          if (!first.isEmpty()) first[first.size() - 1] = QChar(static_cast<char16_t>(first.back().unicode() + 1));
        }
      }
    } else {
      return {};
    }
  }
  std::string out = cmap.substr(0, body);
  auto it = glyphs.begin();
  while (it != glyphs.end()) {
    std::vector<std::pair<unsigned, QString>> block;
    for (; it != glyphs.end() && block.size() < 100; ++it) block.emplace_back(it->first, Letters(it->second));
    out += std::to_string(block.size()) + " beginbfchar\n";
    for (const auto& [g, text] : block)
      out += QString("<%1> <%2>\n").arg(g, 4, 16, QChar('0')).toUpper().arg(ToHex(text)).toStdString();
    out += "endbfchar\n";
  }
  return out + cmap.substr(end);
}

// Rewrites the character maps of a PDF as Qt writes it (uncompressed maps, one cross-reference
// table), moving the objects behind them and renumbering the table. False, and nothing
// changed, when the file is not in that form.
bool RewriteCharacterMaps(std::string& pdf) {
  const size_t startxref = pdf.rfind("startxref");
  if (startxref == std::string::npos) return false;
  const size_t xref = std::stoul(pdf.substr(startxref + 9));
  if (pdf.compare(xref, 5, "xref\n") != 0) return false;
  size_t pos = pdf.find('\n', xref) + 1;
  const size_t lineEnd = pdf.find('\n', pos);
  const int count = std::stoi(pdf.substr(pdf.find(' ', pos) + 1, lineEnd - pos));
  pos = lineEnd + 1;
  struct Entry { size_t offset; bool used; };
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i, pos += 20) entries.push_back({std::stoul(pdf.substr(pos, 10)), pdf[pos + 17] == 'n'});
  const size_t tableEnd = pos;

  std::vector<size_t> starts;
  for (const Entry& e : entries)
    if (e.used) starts.push_back(e.offset);
  std::sort(starts.begin(), starts.end());
  if (starts.empty()) return false;
  std::string out = pdf.substr(0, starts.front());
  std::map<size_t, size_t> moved;  // old offset -> new offset
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t from = starts[i], to = i + 1 < starts.size() ? starts[i + 1] : xref;
    std::string object = pdf.substr(from, to - from);
    const size_t map = object.find("stream\n/CIDInit");
    const size_t length = object.find("<< /Length ");
    if (map != std::string::npos && length != std::string::npos && length < map) {
      const size_t dataStart = map + 7;
      const size_t dataLength = std::stoul(object.substr(length + 11));
      const std::string rewritten = RewriteCMap(object.substr(dataStart, dataLength));
      if (rewritten.empty()) return false;
      const size_t lengthEnd = object.find(" >>", length);
      object = object.substr(0, length) + "<< /Length " + std::to_string(rewritten.size()) +
               object.substr(lengthEnd, dataStart - lengthEnd) + rewritten + object.substr(dataStart + dataLength);
    }
    moved[from] = out.size();
    out += object;
  }
  const size_t newXref = out.size();
  out += pdf.substr(xref, entries.empty() ? 0 : (pdf.find('\n', pdf.find('\n', xref) + 1) + 1 - xref));
  for (const Entry& e : entries) {
    char line[21];
    std::snprintf(line, sizeof line, "%010zu %05d %c \n", e.used ? moved[e.offset] : e.offset, e.used ? 0 : 65535,
                  e.used ? 'n' : 'f');
    out += line;
  }
  const std::string trailer = pdf.substr(tableEnd, startxref - tableEnd);
  out += trailer + "startxref\n" + std::to_string(newXref) + "\n%%EOF\n";
  pdf = std::move(out);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) return 2;
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) return 1;
  const QString html = QString::fromUtf8(source.readAll());

  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setResolution(96);
  pdf.setTitle(QStringLiteral("Zendrik"));
  pdf.setCreator(QStringLiteral("Zendrik"));
  const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
  const int header = 40;

  QTextDocument doc;
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  doc.setDefaultTextOption(option);
  doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 13));
  doc.setHtml(html);
  doc.setPageSize(QSizeF(page.width(), page.height() - header));

  QPainter p(&pdf);
  const int pages = doc.pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) pdf.newPage();
    p.save();
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    p.drawText(QRect(0, 0, page.width(), header - 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zendrik"));
    p.drawText(QRect(0, 0, page.width(), header - 10), Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    p.drawLine(0, header - 6, page.width(), header - 6);
    p.restore();
    p.save();
    p.translate(0, header - i * doc.pageSize().height());
    const QRectF clip(0, i * doc.pageSize().height(), page.width(), doc.pageSize().height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip;
    p.setClipRect(clip);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
  }
  if (!p.end()) return 1;

  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::ReadOnly)) return 1;
  std::string bytes = out.readAll().toStdString();
  out.close();
  if (!RewriteCharacterMaps(bytes)) {
    // Another form of PDF than this tool knows: the document stays as Qt wrote it.
    std::fprintf(stderr, "make_rules_document: the character maps were left as written\n");
    return 0;
  }
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  return out.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) ? 0 : 1;
}
