// List, grid and search windows whose filling runs out of memory part-way: the window lets go of
// what it built, says that the archive is too large for this computer, and stays usable; an
// export that runs out of memory leaves the earlier file as it was. The failure is thrown by the
// windows' own reading at a chosen record, as an allocation there would throw it.
#include "support/TestSupport.h"

#include "common/Cp1252.h"
#include "common/FillGuard.h"
#include "common/FixedRecord.h"
#include "common/GridWindow.h"
#include "common/PackedRecords.h"
#include "common/Opener.h"
#include "common/RecordScan.h"
#include "common/SearchWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <new>
#include <stdexcept>

namespace {

// Each record is one text field: "r1", "r2", ...
constexpr int kRecordSize = 8;
const FieldSpec kTextField{"testo", 0, kRecordSize - 1};
const QString kBanner = QStringLiteral(":/images/contatti_ricontatta.svg");

// Where and how a window's reading runs out of memory: at the record numbered `at` (never when
// 0), by throwing what an allocation that fails, or a list that cannot grow, throws.
struct Exhaustion {
    qint64 at = 0;
    bool listCannotGrow = false;

    void check(qint64 number) const
    {
        if (number != at)
            return;
        if (listCannotGrow)
            throw std::length_error("a list cannot grow any further");
        throw std::bad_alloc();
    }
};

// Each record's text, in file order, read as a window reads its archive.
void readTexts(const QString &path, const Exhaustion &exhaustion, QStringList &texts)
{
    scanRecords(path, kRecordSize, [&](const char *record, qint64 number) {
        exhaustion.check(number);
        texts.append(FixedField::load(record, kTextField.offset, kTextField.capacity));
        return true;
    });
}

QString s_lastSearch;

// A list whose lines are its records. Its reading runs out at record `reading.at`; after handing
// its lines to the list, the fill goes on to a step that needs memory of its own (as the cost
// summary makes its total), which runs out at record `afterLines.at`.
class RecordList : public ListWindow {
public:
    RecordList(QString path, const Exhaustion &reading, const Exhaustion &afterLines)
        : ListWindow({QStringLiteral(" Elenco"), kBanner, QStringLiteral("Elenco"), &s_lastSearch}, nullptr),
          m_path(std::move(path)), m_reading(reading), m_afterLines(afterLines)
    {
    }

protected:
    void fillList() override
    {
        QStringList texts;
        readTexts(m_path, m_reading, texts);
        setLines(std::move(texts));
        readTexts(m_path, m_afterLines, texts);
    }
    void loadLine(const QString &) override {}

private:
    QString m_path;
    const Exhaustion &m_reading;
    const Exhaustion &m_afterLines;
};

class RecordSearch : public SearchWindow {
public:
    RecordSearch(QString path, const Exhaustion &exhaustion)
        : SearchWindow({QStringLiteral(" Ricerca"), kBanner, QStringLiteral("Ricerca"), &s_lastSearch},
                       {{{"txtTesto", "Testo", "effTesto"}}, kBanner, QStringLiteral("Trovate %1 schede.")},
                       nullptr),
          m_path(std::move(path)), m_exhaustion(exhaustion)
    {
    }

protected:
    void search(const CriteriaMatch &, QStringList &found) override { readTexts(m_path, m_exhaustion, found); }
    void loadLine(const QString &) override {}

private:
    QString m_path;
    const Exhaustion &m_exhaustion;
};

// A grid whose rows are its records; after handing them to the grid the fill goes on to a step
// that needs memory of its own (as a period list sorts its rows), which runs out at record
// `afterFill.at`. A cell is read as it is shown or exported, and runs out at record `inCell.at`.
class RecordGrid : public GridWindow {
public:
    RecordGrid(QString path, const Exhaustion &afterFill, const Exhaustion &inCell)
        : GridWindow({QStringLiteral(" Griglia"), kBanner,
                      {{QStringLiteral("colNum"), QStringLiteral("N."), 60, 0, false},
                       {QStringLiteral("colTesto"), QStringLiteral("Testo"), 200, 200, true}},
                      QStringLiteral("Griglia.xls"), QStringLiteral("Griglia"), QStringLiteral("griglia")},
                     nullptr),
          m_path(std::move(path)), m_afterFill(afterFill), m_inCell(inCell)
    {
    }

protected:
    void fillGrid() override
    {
        fillWithRecords(m_path, kRecordSize, {kTextField},
                        [this](const PackedRecords &records, int record, int, QByteArray &) {
                            const QByteArrayView text = records.field(record, 0);
                            m_inCell.check(text.sliced(1).toByteArray().toLongLong());
                            return text;
                        });
        QStringList texts;
        readTexts(m_path, m_afterFill, texts);
    }

private:
    QString m_path;
    const Exhaustion &m_afterFill;
    const Exhaustion &m_inCell;
};

}  // namespace

Q_DECLARE_METATYPE(Exhaustion)

class TestFillMemory : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<MessageRecorder> m_messages;

    // Records "r1", "r2", ...
    QString writeRecords(int count)
    {
        QByteArray bytes(count * kRecordSize, ' ');
        for (int number = 1; number <= count; ++number) {
            FixedField::store(bytes.data() + (number - 1) * kRecordSize, kTextField.offset, kTextField.capacity,
                              QStringLiteral("r%1").arg(number));
        }
        const QString path = m_folder->file(QStringLiteral("archivio.dat"));
        writeFileBytes(path, bytes);
        return path;
    }

    QList<RecordedMessage> tooLarge() const
    {
        return {{MsgKind::Notice,
                 QStringLiteral("Attenzione: l'archivio è troppo grande per essere elencato su questo computer.")}};
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
    }

    void cleanup()
    {
        m_messages.reset();
        m_folder.reset();
    }

    void listThatRunsOutIsEmptyAndSaysSo_data()
    {
        QTest::addColumn<Exhaustion>("reading");
        QTest::addColumn<Exhaustion>("afterLines");
        QTest::newRow("reading, an allocation fails") << Exhaustion{3} << Exhaustion{};
        QTest::newRow("reading, a list cannot grow") << Exhaustion{3, true} << Exhaustion{};
        QTest::newRow("after the lines are listed") << Exhaustion{} << Exhaustion{2};
    }
    void listThatRunsOutIsEmptyAndSaysSo()
    {
        QFETCH(Exhaustion, reading);
        QFETCH(Exhaustion, afterLines);
        RecordList window(writeRecords(5), reading, afterLines);
        window.show();
        QCOMPARE(m_messages->messages, tooLarge());
        QVERIFY(window.isVisible());
        QVERIFY(window.lines().isEmpty());

        // The window goes on working: find-next has nothing to find, and the next showing lists.
        m_messages->clear();
        QTest::mouseClick(window.btnTrova, Qt::LeftButton);
        QCOMPARE(m_messages->lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        window.close();
        reading.at = afterLines.at = 0;
        m_messages->clear();
        window.show();
        QCOMPARE(window.lines().size(), 5);
        QVERIFY(m_messages->messages.isEmpty());
    }

    void searchThatRunsOutStaysOnItsCriteria()
    {
        Exhaustion exhaustion{4};
        RecordSearch window(writeRecords(5), exhaustion);
        window.show();
        QTest::mouseClick(window.btnCerca, Qt::LeftButton);
        QCOMPARE(m_messages->messages, tooLarge());
        QVERIFY(window.panAvvio->isVisible());
        QVERIFY(window.lines().isEmpty());

        exhaustion.at = 0;
        m_messages->clear();
        QTest::mouseClick(window.btnCerca, Qt::LeftButton);
        QVERIFY(m_messages->messages.isEmpty());
        QVERIFY(window.panContainer->isVisible());
        QCOMPARE(window.lines().size(), 5);
    }

    // The records already in the grid go: it shows its empty rows.
    void gridThatRunsOutAfterTakingItsRecordsLetsThemGo()
    {
        Exhaustion afterFill{2}, inCell;
        RecordGrid window(writeRecords(5), afterFill, inCell);
        window.show();
        QCOMPARE(m_messages->messages, tooLarge());
        QCOMPARE(window.grid()->rowCount(), GridModel::EmptyRows);
        QCOMPARE(window.grid()->cell(0, 1), QString());
    }

    // Closing a grid lets its records and edits go; the next showing reads the file again.
    void closedGridKeepsOnlyItsEmptyRows()
    {
        Exhaustion none;
        RecordGrid window(writeRecords(3), none, none);
        window.show();
        GridModel *grid = window.grid();
        QCOMPARE(grid->rowCount(), 3);
        QVERIFY(grid->setData(grid->index(1, 1), QStringLiteral("scritto"), Qt::EditRole));
        QTest::mouseClick(window.cmdEsci, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(grid->rowCount(), GridModel::EmptyRows);
        QCOMPARE(grid->cell(1, 1), QString());

        window.show();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->cell(1, 1), QStringLiteral("r2"));
        QVERIFY(m_messages->messages.isEmpty());
    }

    void exportThatRunsOutKeepsTheEarlierFile()
    {
        Exhaustion none, inCell;
        RecordGrid window(writeRecords(40), none, inCell);
        window.show();
        const QString exported = m_folder->file(QStringLiteral("Griglia.xls"));
        writeFileBytes(exported, "earlier export");

        inCell.at = 30;  // below the rows on screen, read only by the export
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        inCell.at = 0;
        QCOMPARE(m_messages->messages.size(), 2);  // the question before the export, then the notice
        QCOMPARE(m_messages->messages.last(),
                 (RecordedMessage{MsgKind::Notice, QStringLiteral("Attenzione: l'archivio è troppo grande per essere "
                                                                  "esportato su questo computer.")}));
        QCOMPARE(readFileBytes(exported), QByteArray("earlier export"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Griglia.xls", "archivio.dat"}));
        QCOMPARE(window.grid()->rowCount(), 40);  // the grid stays, for another try

        m_messages->answers = {true, false};  // export, and do not open the file
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        QVERIFY(Cp1252::decode(readFileBytes(exported)).contains(QStringLiteral("r30")));
    }
};

QTEST_MAIN(TestFillMemory)
#include "tst_fillmemory.moc"
