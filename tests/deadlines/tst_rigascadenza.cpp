// The one-line form of a deadline record: each segment at its fixed place, values cut or filled
// to their widths, and the amount from character 144 on.
#include "common/Text.h"
#include "deadlines/RigaScadenza.h"

#include <QtTest>

namespace {

// One value per segment of the line; recordOf stores each one in the field that segment reads.
struct LineValues {
    QString reason, date, time, contact, type, amount;
};

// Maps the values to fields: reason to Dettagli, date to Data, time to Ora, contact to Pagatore,
// type to Beneficiario, amount to Costo.
TScadenza recordOf(const LineValues &v)
{
    TScadenza record;
    record.set(ScadenzaField::Dettagli, v.reason);
    record.set(ScadenzaField::Data, v.date);
    record.set(ScadenzaField::Ora, v.time);
    record.set(ScadenzaField::Pagatore, v.contact);
    record.set(ScadenzaField::Beneficiario, v.type);
    record.set(ScadenzaField::Costo, v.amount);
    // Fields the line does not show must not reach it.
    record.set(ScadenzaField::Note, QStringLiteral("nota"));
    // Both fields hold text that would show up in the line if it read them.
    record.set(ScadenzaField::Contatto, QStringLiteral("esito"));
    return record;
}

}  // namespace

class TestRigaScadenza : public QObject {
    Q_OBJECT
private slots:
    void wholeLine()
    {
        const QString line = RigaScadenza(recordOf({"Rata mutuo", "05/03/2031", "09:30", "Rossi Mario",
                                                    "Banca", "1.250,00"}));
        // "Rata mutuo" has 10 characters, so 30 blanks fill it to the reason's width of 40.
        QCOMPARE(line, QStringLiteral("Rata mutuo                              "
                                      "  Data: 05/03/2031"
                                      "  Ora: 09:30"
                                      "  Contatto: Rossi Mario             "
                                      "  Tipo:  Banca                   "
                                      "  € 1.250,00"));
    }

    void segmentsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shownReason");
        QTest::addColumn<QString>("shownContact");
        QTest::addColumn<QString>("shownType");
        // reason41 has 41 characters, so "!" is the one cut; contact30 cut to 24 gives "Bianchi
        // Maria Antonietta".
        const QString reason41 = QStringLiteral("Rinnovo assicurazione auto e moto 2031 X!");
        const QString contact30 = QStringLiteral("Bianchi Maria Antonietta Luisa");
        QTest::newRow("reason cut at 40, contact at 24")
            << reason41 << contact30 << "Assicurazione" << "80,00" << reason41.left(40)
            << contact30.left(24) << "Assicurazione           ";
        QTest::newRow("exact widths")
            << QString(40, u'r') << QString(24, u'c') << QString(24, u't') << "1,00" << QString(40, u'r')
            << QString(24, u'c') << QString(24, u't');
        QTest::newRow("empty fields filled with blanks")
            << "" << "" << "" << "" << QString(40, u' ') << QString(24, u' ') << QString(24, u' ');
        // Accented letters count as one character each: "Sì" is 2 characters, filled with 38
        // blanks to 40.
        QTest::newRow("accented letters one character each")
            << "Sì" << "Nicolò" << "Più" << "€ 5" << "Sì" + QString(38, u' ') << "Nicolò" + QString(18, u' ')
            << "Più" + QString(21, u' ');
    }
    void segmentsAtTheirPlaces()
    {
        QFETCH(QString, reason);
        QFETCH(QString, contact);
        QFETCH(QString, type);
        QFETCH(QString, amount);
        QFETCH(QString, shownReason);
        QFETCH(QString, shownContact);
        QFETCH(QString, shownType);
        // Date and time are fixed, so only the reason, contact, type and amount vary between rows.
        const QString line = RigaScadenza(recordOf({reason, "31/12/2031", "23:59", contact, type, amount}));
        // Each segment starts where the previous one ends: 0+40=40, 40+8=48, 48+10=58, 58+7=65,
        // 65+5=70, 70+12=82, 82+24=106, 106+9=115, 115+24=139, 139+4=143.
        QCOMPARE(line.mid(0, 40), shownReason);
        QCOMPARE(line.mid(40, 8), QStringLiteral("  Data: "));
        QCOMPARE(line.mid(48, 10), QStringLiteral("31/12/2031"));
        QCOMPARE(line.mid(58, 7), QStringLiteral("  Ora: "));
        QCOMPARE(line.mid(65, 5), QStringLiteral("23:59"));
        QCOMPARE(line.mid(70, 12), QStringLiteral("  Contatto: "));
        QCOMPARE(line.mid(82, 24), shownContact);
        QCOMPARE(line.mid(106, 9), QStringLiteral("  Tipo:  "));
        QCOMPARE(line.mid(115, 24), shownType);
        QCOMPARE(line.mid(139, 4), QStringLiteral("  € "));
        QCOMPARE(line.mid(143), amount);  // character 144 on: the amount, not filled
    }

    void emptyAmountEndsTheLineInTheEuroSign()
    {
        const QString line = RigaScadenza(recordOf({"Bollo", "01/01/2031", "", "", "", ""}));
        // With no amount the line stops after the "  € " segment, at 143 characters.
        QCOMPARE(line.size(), 143);
        QVERIFY(line.endsWith(QStringLiteral("  € ")));
        // An empty time is still filled to its width of 5 with blanks.
        QCOMPARE(line.mid(65, 5), QString(5, u' '));
    }

    // The line is built from the stored bytes: the length byte decides what is read, the code
    // page what it shows, and blanks stored around a value do not count.
    void readsTheStoredBytes()
    {
        TScadenza record;
        const FieldSpec &reason = kScadenzaLayout[std::size_t(ScadenzaField::Dettagli)];
        // Six stored bytes: two blanks, 'S', the byte expected to show as "ì", a tab and a blank.
        const QByteArray stored("  S\xEC\t ");
        // The length byte and the bytes are written directly rather than through set(), so the
        // line must decode the raw stored field.
        record.data()[reason.offset] = char(stored.size());
        std::memcpy(record.data() + reason.offset + 1, stored.constData(), std::size_t(stored.size()));
        const QString line = RigaScadenza(record);
        // After the surrounding blanks and the tab are trimmed, two characters remain, filled to
        // 40.
        QCOMPARE(line.left(40), QStringLiteral("Sì") + QString(38, u' '));
        // Every other field is empty, so the length is 143, as for any record without an amount.
        QCOMPARE(line.size(), 143);
    }

    void padOrCut_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // LineBytes::appendPadded trims the value, then fills it with blanks or cuts it to the
        // width.
        QTest::newRow("filled") << "ab" << 5 << "ab   ";
        QTest::newRow("cut") << "abcdef" << 3 << "abc";
        QTest::newRow("exact") << "abc" << 3 << "abc";
        // Tab, blanks, CR and LF are trimmed at both ends; the blank between the letters stays.
        QTest::newRow("trimmed before filling") << "\t a b \r\n" << 5 << "a b  ";
        // Trimming comes before cutting, so "   abcdef" gives "abc" and not three blanks.
        QTest::newRow("trimmed before cutting") << "   abcdef" << 3 << "abc";
        QTest::newRow("empty") << "" << 2 << "  ";
    }
    void padOrCut()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        LineBytes line;
        // The value is first encoded to the code page, the form in which stored fields reach the
        // line.
        line.appendPadded(Cp1252::encode(value), width);
        QCOMPARE(line.text(), expected);
    }
};

// QTEST_APPLESS_MAIN creates no application object; the line functions need none.
QTEST_APPLESS_MAIN(TestRigaScadenza)
#include "tst_rigascadenza.moc"
