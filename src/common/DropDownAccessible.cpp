/*
 * Installs a factory that gives every QComboBox widget an accessible interface named by its label
 * and valued by its shown item, with its list and, when editable, its edit box as children. The
 * factory returns null for every other class, so Qt's own interfaces serve them. A static flag
 * keeps the factory from being installed twice.
 */
#include "common/DropDownAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only Name and Value are replaced; every other kind of text is Qt's own.
        if (kind == QAccessible::Name)
            return name();
        if (kind == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The list, and the edit box of a box that has one.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    // Index 0 is the list view and 1 the line edit only while the box is editable; any other index
    // has no child.
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Mirrors child(): -1 for any object that is neither the list nor the edit box.
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    // An editable box hands its focus to its edit box.
    QAccessibleInterface *focusChild() const override { return box()->isEditable() ? child(1) : nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // lineEdit() is asked only after isEditable() holds, and a read-only edit box does not
        // count as editable.
        state.editable = box()->isEditable() && !box()->lineEdit()->isReadOnly();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Both actions toggle the list: it closes when showing and opens otherwise.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    // Its accessible name, or else its label's text (Qt's name of a widget) less the colon.
    QString name() const
    {
        QString name = QAccessibleWidget::text(QAccessible::Name).trimmed();
        if (name.endsWith(u':'))
            name.chop(1);
        return name.trimmed();
    }
};

QAccessibleInterface *dropDownFactory(const QString &className, QObject *object)
{
    // The object is checked to be a widget before the cast, since only the class name is matched.
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new DropDownAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

}  // namespace

void nameDropDownsByTheirLabels()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(dropDownFactory);
    installed = true;
}
