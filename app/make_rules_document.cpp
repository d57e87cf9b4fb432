// Build tool: lays the rules-of-counting document out from its source in data/ and writes it as
// a PDF, each page headed by the product title and the page number. Run at build time on Qt's
// offscreen platform:  make_rules_document <source.html> <out.pdf>
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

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
  doc.setDefaultFont(QFont(QStringLiteral("Amiri"), 15));
  doc.setHtml(html);
  doc.setPageSize(QSizeF(page.width(), page.height() - header));

  QPainter p(&pdf);
  const int pages = doc.pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) pdf.newPage();
    p.save();
    p.setFont(QFont(QStringLiteral("Amiri"), 11));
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
  return p.end() ? 0 : 1;
}
