#pragma once

// The print module: the part of print that needs Qt Print Support (the printer and its
// preview), built as a separate library beside the program and loaded on the first
// "Print...". Linked into the program, Qt Print Support would be loaded at every start
// (measured: about 1.5 ms of processor time and 1 MB more memory). PDF needs no printer
// and is written without it.
//
// A plain C function, so that the program can look it up by name.

class QTextDocument;
class QWidget;

extern "C" {

// Shows `document` in a print preview over `parent`, on Letter (`letter` not 0) or A4
// paper, with the job named `title` (UTF-16, `length` code units); the user prints from
// it. Returns when the preview closes.
void quorvi_print_preview(QTextDocument *document, const char16_t *title, int length, int letter,
                          QWidget *parent);
}

// Library file name without prefix and suffix, as QLibrary takes it.
inline constexpr char16_t printModuleName[] = u"quorvi_print";
