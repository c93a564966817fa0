/*
 * Validates the date range of a cost summary and composes its two dates. check tests the input in
 * a fixed order: the year's length, then the four day and month boxes, then each composed date,
 * then their order. It stops at the first failure, returning the box to focus, the message kind
 * and the text. Only a result that gets through every test has passed set. composeDate turns a
 * day, a month name and a year into date text through ScadenzaRules.
 */
#include "monitoring/CostQuery.h"

#include "common/Messages.h"
#include "common/Text.h"
#include "deadlines/ScadenzaRules.h"

namespace CostQuery {

namespace {

QString pickFromList(const char *what)
{
    return QStringLiteral("Attenzione: indicare %1 selezionandolo dall'elenco a cascata.")
        .arg(QString::fromUtf8(what));
}

QString missingDate(const QString &date, const char *end)
{
    return QStringLiteral("Attenzione: la data %1 di %2 intervallo non esiste.").arg(date, QString::fromUtf8(end))
           + Messages::ParagraphBreak
           + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
}

QString endBeforeStart(const QString &start, const QString &end)
{
    return QStringLiteral("Attenzione: la data di fine intervallo (%1) non può essere anteriore a quella "
                          "di inizio intervallo (%2).").arg(end, start)
           + Messages::ParagraphBreak
           + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.");
}

}  // namespace

QString composeDate(const QString &giorno, const QString &mese, const QString &anno)
{
    const int month = ScadenzaRules::monthNumber(Text::Trim(mese));
    // An unrecognised month name gives 0, and an empty date is returned instead of calling
    // composeData with it.
    if (month == 0)
        return {};
    return ScadenzaRules::composeData(Text::Trim(giorno), month, Text::Trim(anno));
}

Result check(const Input &input)
{
    Result result;
    // Fills the failure fields and returns a copy, so any dates composed before the failure stay
    // in the result.
    auto failure = [&result](Box focus, MsgKind kind, const QString &message) {
        result.focus = focus;
        result.kind = kind;
        result.message = message;
        return result;
    };

    // Only the length is tested: "2024" passes, while "24" stops here with the focus on the year
    // box.
    if (input.anno.size() != 4)
        return failure(Box::Anno, MsgKind::Warning,
                       QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    // The entries refer to the input's strings without copying them. Their order is the order the
    // boxes are checked in, so the first empty one takes the focus.
    const struct {
        const QString &text;
        Box box;
        const char *what;
    } picked[] = {
        {input.giornoInizio, Box::GiornoInizio, "il giorno di inizio intervallo"},
        {input.meseInizio, Box::MeseInizio, "il mese di inizio intervallo"},
        {input.giornoFine, Box::GiornoFine, "il giorno di fine intervallo"},
        {input.meseFine, Box::MeseFine, "il mese di fine intervallo"},
    };
    for (const auto &entry : picked) {
        if (Text::Trim(entry.text).isEmpty())
            return failure(entry.box, MsgKind::Warning, pickFromList(entry.what));
    }

    // The composed text is kept in the result before it is checked, so the failure message can
    // quote the date that does not exist, for example 31 of a thirty-day month.
    result.dataInizio = composeDate(input.giornoInizio, input.meseInizio, input.annoInizio);
    const QDate start = ToDate(result.dataInizio);
    if (!start.isValid())
        return failure(Box::GiornoInizio, MsgKind::Notice, missingDate(result.dataInizio, "inizio"));
    result.dataFine = composeDate(input.giornoFine, input.meseFine, input.annoFine);
    const QDate end = ToDate(result.dataFine);
    if (!end.isValid())
        return failure(Box::GiornoFine, MsgKind::Notice, missingDate(result.dataFine, "fine"));
    // Neither box alone is at fault, so the focus stays where it is. For example, a start of 10/03
    // and an end of 01/03 of the same year stop here.
    if (start > end)
        return failure(Box::Unchanged, MsgKind::Notice, endBeforeStart(result.dataInizio, result.dataFine));
    result.passed = true;
    return result;
}

}  // namespace CostQuery
