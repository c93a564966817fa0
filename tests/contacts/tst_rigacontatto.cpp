// The one-line form of a contact: each segment at its fixed place, values cut or filled to
// their widths, the last field from character 116 on; and the contacts the re-contact list takes.
#include "contacts/ContactList.h"
#include "contacts/RigaContatto.h"

#include <QtTest>
#include <cstring>

namespace {

// The four fields that appear in the fixed segments of the line.
struct LineValues {
    QString name, contactBy, occupation, products;
};

// Sets both possible last fields, Note and Questioni, and two fields the line never shows, so that
// each test can see what the line picks.
TContatto recordOf(const LineValues &v)
{
    TContatto record;
    record.set(ContattoField::Cliente, v.name);
    record.set(ContattoField::Recapito, v.contactBy);
    record.set(ContattoField::Occupazione, v.occupation);
    record.set(ContattoField::Prodotti, v.products);
    record.set(ContattoField::Note, QStringLiteral("Cliente dal 2004"));
    record.set(ContattoField::Questioni, QStringLiteral("Sollecitare il saldo"));
    // Fields the line does not show must not reach it.
    record.set(ContattoField::ComuneRes, QStringLiteral("Torino"));
    record.set(ContattoField::Zona, QStringLiteral("Nord"));
    return record;
}

// Writes the flag field's bytes as they are, as another program may have stored them.
TContatto withFlagBytes(const QByteArray &bytes)
{
    // The flag field is a length byte at its offset followed by that many bytes, written here
    // without any encoding conversion.
    TContatto record;
    // The layout is indexed by the field's enumerator value.
    const FieldSpec &flag = TContatto::layout()[std::size_t(ContattoField::Ricontatta)];
    record.data()[flag.offset] = char(bytes.size());
    std::memcpy(record.data() + flag.offset + 1, bytes.constData(), std::size_t(bytes.size()));
    return record;
}

}  // namespace

class TestRigaContatto : public QObject {
    Q_OBJECT
private slots:
    // Segments: name 26, "  Tel. ", contact 15, two blanks, occupation 25, "  Prod. ", products
    // 30, two blanks, then the last field.
    void wholeLine()
    {
        const TContatto record = recordOf({"Rossi Mario", "Cellulare", "Commerciante", "Consulenza fiscale"});
        QCOMPARE(RigaContatto(record, ContattoField::Note),
                 QStringLiteral("Rossi Mario               "
                                "  Tel. Cellulare      "
                                "  Commerciante             "
                                "  Prod. Consulenza fiscale            "
                                "  Cliente dal 2004"));
        // The re-contact list ends the same line with the pending issues instead.
        QCOMPARE(RigaContatto(record, ContattoField::Questioni).mid(115), QStringLiteral("Sollecitare il saldo"));
    }

    void segmentsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contactBy");
        QTest::addColumn<QString>("occupation");
        QTest::addColumn<QString>("products");
        // Plus the 'a' the name is 30 characters, cut to 26: "Bianchi Maria Antonietta L".
        const QString name30 = QStringLiteral("Bianchi Maria Antonietta Luis");
        QTest::newRow("longer than every width")
            << name30 + u'a' << QStringLiteral("Ufficio di via Roma, secondo piano")
            << QStringLiteral("Libero professionista del settore edile")
            << QStringLiteral("Consulenza, dichiarazione dei redditi, contabilità");
        QTest::newRow("short name") << "Rea" << "Casa" << "Medico" << "Mutui";
        // Values that exactly fill their segments get no padding at all.
        QTest::newRow("exact widths") << QString(26, u'n') << QString(15, u'r') << QString(25, u'o')
                                      << QString(30, u'p');
        QTest::newRow("empty fields") << "" << "" << "" << "";
        // Accented letters are single QString characters, so they take one place each.
        QTest::newRow("accented letters one character each")
            << "Nicolò Forlì" << "Città" << "Perché sì" << "Più servizi";
    }
    void segmentsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, contactBy);
        QFETCH(QString, occupation);
        QFETCH(QString, products);
        const QString line = RigaContatto(recordOf({name, contactBy, occupation, products}), ContattoField::Note);
        // Pads a value with blanks, then cuts it to the width: "Rea" becomes "Rea" plus 23 blanks
        // at width 26.
        const auto padded = [](const QString &value, int width) {
            return (value + QString(width, u' ')).left(width);
        };
        // Offsets follow from the widths: 26, +7 = 33, +15 = 48, +2 = 50, +25 = 75, +8 = 83, +30 =
        // 113, +2 = 115.
        QCOMPARE(line.mid(0, 26), padded(name, 26));
        QCOMPARE(line.mid(26, 7), QStringLiteral("  Tel. "));
        QCOMPARE(line.mid(33, 15), padded(contactBy, 15));
        QCOMPARE(line.mid(48, 2), QStringLiteral("  "));
        QCOMPARE(line.mid(50, 25), padded(occupation, 25));
        QCOMPARE(line.mid(75, 8), QStringLiteral("  Prod. "));
        QCOMPARE(line.mid(83, 30), padded(products, 30));
        QCOMPARE(line.mid(113, 2), QStringLiteral("  "));
        QCOMPARE(line.mid(115), QStringLiteral("Cliente dal 2004"));
    }

    // The last field is neither filled nor cut, and an empty one ends the line at 115 characters.
    void lastFieldWholeFromCharacter116_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("250 characters") << QString(249, u'x') + u'!';
        QTest::newRow("one character") << "x";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks around it are trimmed") << "  da rivedere  ";
    }
    void lastFieldWholeFromCharacter116()
    {
        QFETCH(QString, value);
        // Both fields a line can end with follow the same rule.
        for (const ContattoField last : {ContattoField::Note, ContattoField::Questioni}) {
            TContatto record = recordOf({"Verdi", "Casa", "Idraulico", "Caldaie"});
            record.set(last, value);
            const QString line = RigaContatto(record, last);
            // 115 fixed characters plus the trimmed value: 250 characters give 365, an empty value
            // gives 115.
            QCOMPARE(line.size(), 115 + value.trimmed().size());
            QCOMPARE(line.mid(115), value.trimmed());
        }
    }

    void toRecontactOnlyWhenFlagIsYes_data()
    {
        // Bytes as stored; only the exact "Sì" lists a contact, so an unaccented "Si", a
        // lower-case "sì" and a capital "SÌ" do not.
        QTest::addColumn<QByteArray>("flag");  // Windows-1252 bytes
        QTest::addColumn<bool>("listed");
        QTest::newRow("Sì") << QByteArray("S\xEC") << true;
        QTest::newRow("No") << QByteArray("No") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("Si without accent") << QByteArray("Si") << false;
        QTest::newRow("lower case sì") << QByteArray("s\xEC") << false;
        QTest::newRow("capital SÌ") << QByteArray("S\xCC") << false;
    }
    void toRecontactOnlyWhenFlagIsYes()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, listed);
        // The check reads the raw record bytes, not decoded text.
        QCOMPARE(isToRecontact(withFlagBytes(flag).data()), listed);
    }

    void anAllZeroRecordIsNotToRecontact()
    {
        // A default-constructed record is not listed, and its line is only the padded segments,
        // ending after the two blanks at 115 characters.
        const TContatto zero;
        QVERIFY(!isToRecontact(zero.data()));
        QCOMPARE(RigaContatto(zero, ContattoField::Note), QStringLiteral("%1  Tel. %2  %3  Prod. %4  ")
                                                              .arg(QString(26, u' '), QString(15, u' '),
                                                                   QString(25, u' '), QString(30, u' ')));
    }
};

// Creates the application and runs every private slot in order.
QTEST_MAIN(TestRigaContatto)
#include "tst_rigacontatto.moc"
