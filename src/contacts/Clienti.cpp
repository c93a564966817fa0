#include "contacts/Clienti.h"

#include "common/Text.h"
#include "common/WindowKit.h"

#include <QLabel>

TfrmClienti *frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Anagrafica contatti"));
    lblFile01 = WindowKit::makeStateLabel(this, QStringLiteral("lblFile01"));
    lblDesc01 = WindowKit::makeStateLabel(this, QStringLiteral("lblDesc01"));
    lblFile02 = WindowKit::makeStateLabel(this, QStringLiteral("lblFile02"));
    lblDesc02 = WindowKit::makeStateLabel(this, QStringLiteral("lblDesc02"));
    lblFile03 = WindowKit::makeStateLabel(this, QStringLiteral("lblFile03"));
    lblDesc03 = WindowKit::makeStateLabel(this, QStringLiteral("lblDesc03"));
    lblPosizione = WindowKit::makeLabel(this, QStringLiteral("lblPosizione"), QString(), QRect(0, 0, 96, 40));
}

Attachments TfrmClienti::attachments() const
{
    return {{{Text::Trim(lblFile01->text()), Text::Trim(lblDesc01->text())},
             {Text::Trim(lblFile02->text()), Text::Trim(lblDesc02->text())},
             {Text::Trim(lblFile03->text()), Text::Trim(lblDesc03->text())}}};
}

void TfrmClienti::setAttachments(const Attachments &attachments)
{
    const std::array<std::pair<QLabel *, QLabel *>, 3> rows = {
        {{lblFile01, lblDesc01}, {lblFile02, lblDesc02}, {lblFile03, lblDesc03}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].first->setText(Text::Trim(attachments[i].file));
        rows[i].second->setText(Text::Trim(attachments[i].description));
    }
}

void TfrmClienti::loadRecord(const TContatto &record, qint64 number)
{
    setAttachments({{{record.get(ContattoField::File01), record.get(ContattoField::Desc01)},
                     {record.get(ContattoField::File02), record.get(ContattoField::Desc02)},
                     {record.get(ContattoField::File03), record.get(ContattoField::Desc03)}}});
    lblPosizione->setText(QString::number(number));
}
