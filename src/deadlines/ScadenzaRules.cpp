/*
 * Keeps the editor's save rules apart from any window. checkSave trims the boxes, tests them one
 * at a time in a fixed order, and returns a SaveCheck naming the box to focus, the message and its
 * kind. It also returns the composed time and date once the checks reach them. monthNumber and
 * composeData turn the picked month name into the "dd/mm/yyyy" text that IsDate then tests.
 */
#include "deadlines/ScadenzaRules.h"

#include "common/Text.h"

namespace ScadenzaRules {

namespace {

// Wraps an Italian phrase in the common "required" warning. The phrase is read as UTF-8, so
// accented letters in it keep their form.
QString required(const char *what)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare %1.")
        .arg(QString::fromUtf8(what));
}

// Any focus other than Box::None marks the check as failed, so each caller passes the box the user
// must correct.
SaveCheck failure(Box focus, const QString &message, MsgKind kind = MsgKind::Warning)
{
    SaveCheck check;
    check.focus = focus;
    check.kind = kind;
    check.message = message;
    return check;
}

}  // namespace

const QStringList &monthNames()
{
    static const QStringList names{
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

int monthNumber(const QString &name)
{
    // Both sides are lowered for a-z/A-Z only, so "MARZO" and "marzo" both give 3. Text not in the
    // list, such as a typed "Mar", gives 0.
    const QString lower = Text::LowerAZ(name);
    const QStringList &names = monthNames();
    for (int i = 0; i < names.size(); ++i) {
        if (Text::LowerAZ(names[i]) == lower)
            return i + 1;
    }
    return 0;
}

QString composeOra(const QString &hour, const QString &minutes) { return hour + u':' + minutes; }

QString composeData(const QString &day, int month, const QString &year)
{
    // The day is used as given, while the month is zero-padded to two digits. For example, day
    // "05" and month 3 give "05/03/" followed by the year.
    return day + u'/' + QString::number(month).rightJustified(2, u'0') + u'/' + year;
}

SaveCheck checkSave(const SaveInput &input)
{
    const QString giorno = Text::Trim(input.giorno);
    const QString mese = Text::Trim(input.mese);
    const QString ore = Text::Trim(input.oreApp);
    const QString minuti = Text::Trim(input.minutiApp);

    // Each test returns at once, so the user only sees the first problem, in this order. An empty
    // minutes box is reported before a one-digit hour, because both emptiness tests come before
    // both length tests.
    if (giorno.isEmpty())
        return failure(Box::Giorno, required("il giorno della scadenza"));
    // Only the length is tested here. Whether the day exists in its month is left to IsDate once
    // the full date is composed.
    if (giorno.size() < 2)
        return failure(Box::Giorno, required("il giorno della scadenza usando due cifre"));
    if (mese.isEmpty())
        return failure(Box::Mese, required("il mese della scadenza"));
    if (ore.isEmpty())
        return failure(Box::OreApp, required("l'ora dell'appuntamento"));
    if (minuti.isEmpty())
        return failure(Box::MinutiApp, required("i minuti dell'ora dell'appuntamento"));
    if (ore.size() < 2)
        return failure(Box::OreApp, required("l'ora dell'appuntamento usando due cifre"));
    if (minuti.size() < 2)
        return failure(Box::MinutiApp,
                       required("i minuti dell'ora dell'appuntamento usando due cifre"));
    if (Text::Trim(input.avviso).isEmpty())
        return failure(Box::Avviso, required("i giorni di preavviso"));
    if (Text::Trim(input.dettagli).isEmpty())
        return failure(Box::Dettagli, required("la causale della scadenza o appuntamento"));
    if (Text::Trim(input.pagatore).isEmpty())
        return failure(Box::Pagatore, required("il nome del contatto"));

    // The time is composed before the month check, because even a failed month check hands it back
    // for the editor to show.
    const QString ora = composeOra(ore, minuti);
    const QString validDate =
        QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
    const int month = monthNumber(mese);
    // Zero means the month text matches no name. No date can be composed then, so only the time is
    // returned with the failure.
    if (month == 0) {
        SaveCheck check = failure(
            Box::Mese, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.")
                           + Messages::ParagraphBreak + validDate);
        check.ora = ora;
        return check;
    }
    // The archive year is trimmed here, while day and month were trimmed at the start.
    const QString data = composeData(giorno, month, Text::Trim(input.anno));
    SaveCheck check;
    // A date that does not exist, e.g. day 31 in a 30-day month, is a Notice rather than a Warning
    // and focuses the day box. When IsDate accepts it, check keeps its default focus None and so
    // passes.
    if (!IsDate(data)) {
        check = failure(Box::Giorno,
                        QStringLiteral("Attenzione: la data ") + data + QStringLiteral(" non esiste.")
                            + Messages::ParagraphBreak + validDate,
                        MsgKind::Notice);
    }
    // Set on both paths, so the caller receives the time and date whether or not the date exists.
    check.ora = ora;
    check.data = data;
    return check;
}

}  // namespace ScadenzaRules
