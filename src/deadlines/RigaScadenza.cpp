#include "deadlines/RigaScadenza.h"

#include "common/Text.h"

namespace {

// Only the six fields the line shows are decoded: a list window builds one line per record.
QString field(const char *record, ScadenzaField which)
{
    const FieldSpec &spec = kScadenzaLayout[std::size_t(which)];
    return FixedField::load(record, spec.offset, spec.capacity);
}

// Appends the value, trimmed, then filled with blanks or cut to `width` characters.
void appendPadded(QString &line, const QString &value, int width)
{
    const QString trimmed = Text::Trim(value);
    const qsizetype kept = std::min<qsizetype>(trimmed.size(), width);
    line += QStringView(trimmed).first(kept);
    line.resize(line.size() + width - kept, u' ');
}

}  // namespace

QString padOrCut(const QString &value, int width)
{
    QString padded;
    appendPadded(padded, value, width);
    return padded;
}

QString RigaScadenza(const char *record)
{
    QString line;
    line.reserve(160);
    appendPadded(line, field(record, ScadenzaField::Dettagli), 40);
    line += u"  Data: ";
    appendPadded(line, field(record, ScadenzaField::Data), 10);
    line += u"  Ora: ";
    appendPadded(line, field(record, ScadenzaField::Ora), 5);
    line += u"  Contatto: ";
    appendPadded(line, field(record, ScadenzaField::Pagatore), 24);
    line += u"  Tipo:  ";
    appendPadded(line, field(record, ScadenzaField::Beneficiario), 24);
    line += u"  € ";
    line += field(record, ScadenzaField::Costo);
    return line;
}
