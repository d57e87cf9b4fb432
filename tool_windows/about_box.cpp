/*
 * Builds the about box and fills it in two stages. The constructor lays out a title, a picture and
 * a read-only text that takes the remaining space, and loads the credits once. Each showing then
 * runs FormShow, which writes the title and places the caret, so that work depends on the text
 * already being loaded.
 */
#include "tool_windows/about_box.h"

#include <vector>

#include "ui/text_file.h"

std::u16string Tpropose::CreditsText() {
  const std::vector<std::u16string> lines = {
      u" ",
      u"برنامج Zendrik لإحصاء كلمات القرآن الكريم وحروفه والبحث فيه حسب الرسم الأول",
      u"إعداد فريق Zendrik بمشاركة كل من أسهم فيه بالمراجعة والاقتراح والتجربة",
      u"البرنامج مجاني ومفتوح لكل القراء والباحثين",
      u"نرحب بملاحظاتكم واقتراحاتكم وتصويباتكم",
      u"للتواصل: عبر صفحة المشروع",
      u"لقراءة ملف قواعد الإحصاء تحتاج إلى برنامج لقراءة ملفات PDF",
  };
  std::u16string text = ui::JoinLines(lines);
  // JoinLines must end the text with a two-character line break for this cut to remove just that.
  // The list is never empty, so the size cannot drop below zero.
  text.resize(text.size() - 2);  // no line break after the last line
  return text;
}

Tpropose::Tpropose(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"propose"), Forms(forms) {
  Caption = u"حول البرنامج - الإصدار الثاني";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsSingle;
  MinimizeButton = true;
  WindowState = ui::TWindowState::wsMaximized;
  Position = ui::TPosition::poMainFormCenter;
  RightToLeft = true;
  Color = ui::clWhite;

  // The two stacked controls take the top of the window in the order they are made, and RichEdit1
  // fills what is left.
  Label1 = &MakeStacked<ui::Label>(u"Label1", ui::TAlign::alTop, 52);
  Label1->Alignment = ui::TAlignment::taCenter;
  Label1->CenterVertically = true;
  Label1->Transparent = true;
  Label1->Font = ui::TimesNewRoman(32);

  Image1 = &MakeStacked<ui::Image>(u"Image1", ui::TAlign::alTop, 222);
  Image1->Center = true;
  Image1->Picture = kEmblem;

  RichEdit1 = &Make<ui::RichEdit>(u"RichEdit1");
  RichEdit1->Align = ui::TAlign::alClient;
  RichEdit1->ReadOnly = true;
  RichEdit1->PlainText = true;
  RichEdit1->Alignment = ui::TAlignment::taCenter;
  RichEdit1->BorderNone = true;
  RichEdit1->WordWrap = false;
  RichEdit1->Font = ui::TimesNewRoman(25);
  RichEdit1->Color = ui::clWhite;
  RichEdit1->SetText(CreditsText());

  OnShow = [this] { FormShow(); };
}

void Tpropose::FormShow() {
  Label1->Caption = u"Zendrik";
  Label1->Changed();
  RichEdit1->HideSelection = false;
  // The start of the second line: after the first line's blank and its line break (the break
  // is one position in the classic control, the CR LF pair here).
  const size_t lineBreak = RichEdit1->Text().find(u"\r\n");
  // With the one-blank first line the break is found at 1, so the caret goes to 1 + 2 = 3. If
  // there is no break it goes to 0.
  RichEdit1->SetSelStart(lineBreak == std::u16string::npos ? 0 : static_cast<int>(lineBreak) + 2);
}
