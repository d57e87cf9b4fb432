// The rules-of-counting document (a PDF) stored in the program, and its copy on disk that the
// desktop's PDF viewer is given.
#pragma once

#include <string>
#include <string_view>

// The document's bytes. Empty when the build had no means to make it; the command that opens it
// then opens nothing.
std::string_view RulesOfCountingDocument();

// The document's copy "Vantrel.pdf" in the program's private folder, ready to be opened: a
// regular file of the user's holding exactly `document`. A copy already there is kept when it is
// one; anything else standing at that name (a link, a file of another user, a changed or cut
// copy, a pipe) is replaced by a new file, never written through. Raises ui::EFileError (an
// Arabic message naming the file or folder and the reason) when the folder cannot be made, when
// it is not private (another user could move it, or a folder on the way to it, and put their own
// in its place: then nothing is written and nothing is to be opened), when the copy cannot be
// written, or when what was written does not read back whole.
std::u16string WriteRulesDocumentCopy(std::string_view document);

// The Arabic message for a copy that the desktop found nothing to open with.
std::u16string NoViewerMessage(const std::u16string& file);
