#include "common/RecordCard.h"

#include "common/Clock.h"

#include <QLocale>

namespace {

// The system's long time format without its time-zone part ("t", with the blank that parts it
// from the time): the card states the time of day, not "09:07:05 UTC". Quoted text stays.
QString longTimeFormatWithoutZone()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            kept += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        if (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        else if (i + 1 < format.size() && format[i + 1].isSpace())
            ++i;
    }
    return kept;
}

}  // namespace

QString schedaFooterNow()
{
    // Date and time come from one reading of the clock, so a card filled at midnight cannot
    // pair one day's date with the next day's time.
    const QDateTime now = Clock::now();
    return QStringLiteral("Stampa eseguita in data ") + now.date().toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" alle ore ") + QLocale::system().toString(now.time(), longTimeFormatWithoutZone());
}
