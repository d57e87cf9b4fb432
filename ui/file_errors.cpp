// The Arabic messages of the file routines.
#include <cerrno>
#include <string>

#include "ui/file_internals.h"
#include "ui/utf.h"

namespace ui {

// U+2066 and U+2069 isolate the name as left-to-right text, so that its slashes, dots and Latin
// letters keep their order inside an Arabic sentence. The quotes stay outside the isolate and
// follow the sentence's own direction.
std::u16string QuotedName(const std::u16string& name) { return u"\"\u2066" + name + u"\u2069\""; }

namespace files {

// The text is built in UTF-16 and turned into UTF-8 once, at the end. The code travels beside it,
// so a caller can test the number without reading the message.
EFileError fileError(const char16_t* what, const std::u16string& name, const std::u16string& reason, int code) {
  return EFileError(ToUtf8(std::u16string(what) + u" " + QuotedName(name) + u": " + reason), code);
}

// Failures that no error number tells well enough.

EFileError NotAFileError(const char16_t* what, const std::u16string& name) {
  // The reason is written out here because ErrorReason(EINVAL) would blame the name as invalid.
  return fileError(what, name, u"هذا الاسم ليس لملف عادي بل لجهاز أو قناة", EINVAL);
}

EFileError ForeignLinkError(const std::u16string& name) {
  return fileError(kWriting, name, u"رابط رمزي وضعه مستخدم آخر في مجلد مشترك، فلا يُتبع", EACCES);
}

EFileError DanglingLinkError(const std::u16string& name) {
  return fileError(kWriting, name, u"رابط رمزي إلى مكان غير موجود", ENOENT);
}

EFileError ForeignFileError(const std::u16string& name) {
  return fileError(kWriting, name, u"ملف لمستخدم آخر في مجلد مشترك، فلا يُكتب فيه", EACCES);
}

// `code` is the number of the failed write, and it gives both the first half of the reason and the
// error's own code.
EFileError KeptAsideError(const std::u16string& name, int code, const std::u16string& backup) {
  return fileError(kWriting, name,
                   ErrorReason(code) + u"، وتعذرت إعادة نصه السابق إليه، فهو محفوظ كاملا في الملف " +
                       QuotedName(backup),
                   code);
}

}  // namespace files

using files::fileError;
using files::kReading;
using files::kWriting;

// Gives a bare phrase without a full stop, because callers put it after a colon and KeptAsideError
// continues the sentence after it.
std::u16string ErrorReason(int code) {
  switch (code) {
    case ENOENT: return u"الملف أو المجلد غير موجود";
    case EACCES:
    case EPERM: return u"ليس لديك إذن بذلك";
    case ENOSPC: return u"لا توجد مساحة كافية على القرص";
#ifdef EDQUOT
    // Not every platform defines EDQUOT, hence the guard.
    case EDQUOT: return u"تجاوزت المساحة المسموح لك بها على القرص";
#endif
    case EFBIG: return u"الملف أكبر من الحجم المسموح به";
    case ENOMEM: return u"لا توجد ذاكرة كافية";
    case EROFS: return u"القرص للقراءة فقط";
    case EISDIR: return u"هذا الاسم لمجلد وليس لملف";
    case ENOTDIR: return u"جزء من المسار ليس مجلدا";
    case EEXIST: return u"يوجد ملف بهذا الاسم";
    case ENAMETOOLONG: return u"الاسم طويل جدا";
    case EIO: return u"خطأ في القراءة أو الكتابة على القرص";
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return u"الملف مستعمل من برنامج آخر";
    case ELOOP: return u"روابط رمزية كثيرة في المسار";
    case EMFILE:
    case ENFILE: return u"ملفات مفتوحة كثيرة";
    case EINVAL: return u"الاسم غير صالح";
    // A caller left without an error number gets a phrase instead of "error number 0".
    case 0: return u"سبب غير معروف";
  }
  // Digits and a minus sign are ASCII, so copying each char into a char16_t keeps its value.
  std::string n = std::to_string(code);
  return u"خطأ في النظام رقم " + std::u16string(n.begin(), n.end());
}

EFileError ReadError(const std::u16string& name, int code) {
  return fileError(kReading, name, ErrorReason(code), code);
}

EFileError WriteError(const std::u16string& name, int code) {
  return fileError(kWriting, name, ErrorReason(code), code);
}

EFileError FolderError(const std::u16string& name, int code) {
  return fileError(u"تعذر إنشاء المجلد", name, ErrorReason(code), code);
}

EFileError EncodingError(int code) { return EFileError(ToUtf8(u"تعذر ترميز النص: " + ErrorReason(code)), code); }

// `folder` is the one that was wanted, `open` the entry on the way to it that another user could
// move. PrivateCacheFolder takes the second from openPoint.
EFileError NotPrivateError(const std::u16string& folder, const std::u16string& open) {
  return EFileError(ToUtf8(u"مجلد الملفات المؤقتة " + QuotedName(folder) + u" ليس خاصا بك: يستطيع مستخدم آخر أن ينقل " +
                           QuotedName(open) + u" ويضع غيره مكانه"),
                    EPERM);
}

}  // namespace ui
