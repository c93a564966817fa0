// The contact card: which box each row shows, the rows that join two boxes, and the area row's
// label that differs between paper and PDF.
#include "support/TestSupport.h"

#include "contacts/SchedaContatto.h"

#include <QHash>
#include <QtTest>

namespace {

using F = ContattoField;
using Boxes = QHash<int, QString>;  // the editor's box texts by field; a missing box is empty

Scheda cardOf(const Boxes &boxes, ContactCardUse use = ContactCardUse::Print)
{
    return contactCard([&boxes](F field) { return boxes.value(int(field)); }, use);
}

}  // namespace

class TestSchedaContatto : public QObject {
    Q_OBJECT

private slots:
    // Every box holds its own field name, so a row showing the wrong box shows the wrong name.
    void eachRowShowsItsBox()
    {
        Boxes boxes;
        for (std::size_t i = 0; i < TContatto::FieldCount; ++i)
            boxes.insert(int(i), QString::fromLatin1(kContattoLayout[i].name));
        const Scheda card = cardOf(boxes);
        const QStringList values = {
            "Cliente", "DataNasc", "ComuneNasc ProvNasc", "Sesso", "Recapito", "IndirizzoRes",
            "ComuneRes ProvRes", "Estremi", "TelCasa", "TelUff", "TelCel", "Fax", "Email", "CodFisc",
            "PartitaIva", "N. Carta  -  Scadenza: ScadeCarta", "Iban", "Documento", "Occupazione",
            "Titoli", "Prodotti", "Zona", "Questioni", "Note"};
        QCOMPARE(card.title, QStringLiteral("SCHEDA ANAGRAFICA CONTATTO"));
        for (int row = 0; row < 24; ++row)
            QCOMPARE(card.rows[row].value, values[row]);
    }

    // Rows 3, 7 and 16 join boxes with fixed pieces; row 22's label depends on the output.
    void joinedRowsAndTheAreaLabel_data()
    {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QStringList>("rows");  // rows 3, 7, 16 and 22 as "label|value"
        QTest::newRow("empty editor")
            << Boxes{} << false
            << QStringList{"Comune di nascita:| ", "Comune di residenza:| ",
                           "Carta di credito:|N.   -  Scadenza: ", "Zona:|"};
        QTest::newRow("empty editor, PDF")
            << Boxes{} << true
            << QStringList{"Comune di nascita:| ", "Comune di residenza:| ",
                           "Carta di credito:|N.   -  Scadenza: ", "Zona di appartenenza:|"};
        QTest::newRow("municipality and province")
            << Boxes{{int(F::ComuneNasc), "Napoli"}, {int(F::ProvNasc), "NA"}, {int(F::ComuneRes), "Milano"},
                     {int(F::ProvRes), "MI"}, {int(F::Carta), "4111111111111111"},
                     {int(F::ScadeCarta), "12/2030"}, {int(F::Zona), "Nord"}}
            << false
            << QStringList{"Comune di nascita:|Napoli NA", "Comune di residenza:|Milano MI",
                           "Carta di credito:|N. 4111111111111111  -  Scadenza: 12/2030", "Zona:|Nord"};
        // Each part is trimmed before it is joined; an empty part leaves the joining blank.
        QTest::newRow("blanks around the parts")
            << Boxes{{int(F::ComuneNasc), "  Bari "}, {int(F::ProvRes), " RM "}, {int(F::Carta), " 5500 "},
                     {int(F::Zona), "  Centro  "}}
            << true
            << QStringList{"Comune di nascita:|Bari ", "Comune di residenza:| RM",
                           "Carta di credito:|N. 5500  -  Scadenza: ", "Zona di appartenenza:|Centro"};
    }
    void joinedRowsAndTheAreaLabel()
    {
        QFETCH(Boxes, boxes);
        QFETCH(bool, pdf);
        QFETCH(QStringList, rows);
        const Scheda card = cardOf(boxes, pdf ? ContactCardUse::Pdf : ContactCardUse::Print);
        const int numbers[] = {3, 7, 16, 22};
        for (int i = 0; i < 4; ++i) {
            const SchedaRow &row = card.rows[numbers[i] - 1];
            QCOMPARE(row.label + u'|' + row.value, rows[i]);
        }
    }

    // Paper and PDF differ in the area label alone.
    void printAndPdfDifferOnlyInTheAreaLabel()
    {
        const FixedClock clock(QDateTime(QDate(2031, 3, 5), QTime(9, 7, 5)));
        const Boxes boxes{{int(F::Cliente), "Rossi Mario"}, {int(F::Zona), "Sud"}};
        const Scheda print = cardOf(boxes, ContactCardUse::Print);
        const Scheda pdf = cardOf(boxes, ContactCardUse::Pdf);
        for (int row = 0; row < 24; ++row) {
            QCOMPARE(pdf.rows[row].value, print.rows[row].value);
            if (row != 21)
                QCOMPARE(pdf.rows[row].label, print.rows[row].label);
        }
        QCOMPARE(pdf.footer, print.footer);
        QVERIFY(print.footer.startsWith(QStringLiteral("Stampa eseguita in data 05/03/2031 alle ore ")));
    }
};

QTEST_MAIN(TestSchedaContatto)
#include "tst_schedacontatto.moc"
