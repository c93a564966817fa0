#include "common/Look.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

namespace {

QString readStyleFile()
{
    QFile styleFile(QStringLiteral(":/style/termario.qss"));
    if (!styleFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(styleFile.readAll());
}

// The name a selector starts with: in this sheet, the class of the window the rule is for.
QString leadingName(QStringView selector)
{
    qsizetype length = 0;
    while (length < selector.size() && (selector[length].isLetterOrNumber() || selector[length] == u'_'))
        ++length;
    return selector.first(length).toString();
}

// The program creates all its windows at start-up and shows one of them. Under a style sheet,
// every control matches the sheet's rules as it is made, and Qt polishes every new control at the
// next turn of the event loop, shown or not. So a window takes its rules when it is first
// polished, which is when it is first shown (or first drawn off screen), and the early polish
// requests of windows not on screen are dropped: a window and its controls are styled once, when
// they are needed, and each reads only the rules that name its class.
class StyleWhenShown : public QObject {
public:
    StyleWhenShown(const QString &sheet, QObject *parent) : QObject(parent), m_rules(Look::splitRules(sheet)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::PolishRequest)
            return !widget->window()->isVisible();
        if (event->type() == QEvent::Polish && widget->isWindow() && widget->styleSheet().isEmpty()) {
            const QString &sheet = sheetOf(widget->metaObject());
            if (!sheet.isEmpty())
                widget->setStyleSheet(sheet);
        }
        return false;
    }

private:
    const QString &sheetOf(const QMetaObject *windowClass)
    {
        auto known = m_sheets.find(windowClass);
        if (known == m_sheets.end())
            known = m_sheets.insert(windowClass, Look::rulesFor(m_rules, windowClass));
        return *known;
    }

    const QList<Look::StyleRule> m_rules;
    QHash<const QMetaObject *, QString> m_sheets;
};

}  // namespace

namespace Look {

QList<StyleRule> splitRules(const QString &sheet)
{
    static const QRegularExpression comment(QStringLiteral(R"(/\*.*?\*/)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString(sheet).remove(comment);
    QList<StyleRule> rules;
    qsizetype start = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'{', start);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
        if (close < 0)
            break;
        StyleRule rule;
        for (QStringView selector : QStringView(text).sliced(start, open - start).split(u','))
            rule.windowClasses.append(leadingName(selector.trimmed()));
        rule.text = text.sliced(start, close + 1 - start).trimmed();
        rules.append(rule);
        start = close + 1;
    }
    return rules;
}

QString rulesFor(const QList<StyleRule> &rules, const QMetaObject *windowClass)
{
    QStringList classes;
    for (const QMetaObject *meta = windowClass; meta; meta = meta->superClass())
        classes.append(QString::fromLatin1(meta->className()));
    QString sheet;
    for (const StyleRule &rule : rules) {
        const bool forThisWindow = std::any_of(rule.windowClasses.cbegin(), rule.windowClasses.cend(),
                                               [&](const QString &name) { return classes.contains(name); });
        if (forThisWindow)
            sheet += rule.text + u'\n';
    }
    return sheet;
}


void apply()
{
    qApp->installEventFilter(new StyleWhenShown(readStyleFile(), qApp));
}

}  // namespace Look
