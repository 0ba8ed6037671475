#include "extras/tapeprintout.h"

#include <QCoreApplication>

namespace
{

QString fieldRows(const QList<TapeField> &fields, const QString &kind)
{
    QString rows;
    for (const TapeField &field : fields)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td><b>%3</b></td></tr>")
                    .arg(kind, field.caption.toHtmlEscaped(), field.text.toHtmlEscaped());
    return rows;
}

QString recordHtml(const TapeRecord &record, tapeprintout::Layout layout)
{
    const bool page = layout == tapeprintout::Layout::PagePerRecord;
    QString text = page ? QStringLiteral("<h2>%1</h2>") : QStringLiteral("<h3>%1</h3>");
    text = text.arg(record.title.toHtmlEscaped());
    text += QStringLiteral("<p>%1</p>").arg(taperecord::timeText(record.time));
    text += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">") +
            fieldRows(record.entries, QCoreApplication::translate("TapePrintout", "Entry")) +
            fieldRows(record.answers, QCoreApplication::translate("TapePrintout", "Answer")) +
            QStringLiteral("</table>");
    if (!record.failure.isEmpty())
        text += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("TapePrintout", "Stopped: %1")
                             .arg(record.failure)
                             .toHtmlEscaped());
    return text;
}

} // namespace

namespace tapeprintout
{

QString html(const QList<TapeRecord> &records, Layout layout)
{
    QString text = QStringLiteral("<html><body>");
    bool first = true;
    for (const TapeRecord &record : records) {
        if (!first)
            text += layout == Layout::PagePerRecord
                        ? QStringLiteral("<div style=\"page-break-before: always\">")
                        : QStringLiteral("<hr><div>");
        else
            text += QStringLiteral("<div>");
        text += recordHtml(record, layout) + QStringLiteral("</div>");
        first = false;
    }
    return text + QStringLiteral("</body></html>");
}

} // namespace tapeprintout
