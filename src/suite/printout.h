#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

class QTextDocument;
class QWidget;

// Print and PDF of a document (the schedule, tape records): pages in the paper size of
// the user's region, Letter or A4, with a margin of 15 mm.
namespace printout
{

// Letter in the Americas north of the equator and the Philippines, A4 elsewhere.
QPageSize::PageSizeId paperFor(const QLocale &locale);

// Writes the document as a PDF file titled `title`. Empty on success, else why it failed.
QString savePdf(QTextDocument &document, const QString &path, const QString &title);

// Shows the document in a print preview over `parent`, from which the user prints it. The
// printer's code is the print module beside the program (print/printmodule.h), loaded
// here on first use; a warning says so when it cannot be loaded.
void print(QTextDocument &document, const QString &title, QWidget *parent);

// Asks for a PDF file to write (suggesting `fileName`) and writes the document there;
// reports a failure in a warning. Returns the path written, or empty.
QString saveAsPdfWithDialog(QTextDocument &document, const QString &title, const QString &fileName,
                            QWidget *parent);

} // namespace printout
