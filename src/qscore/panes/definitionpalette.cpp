/*
 * Connects a list of names to the placing of objects: a chosen line sets the current definition
 * and offers a new object, and an announcement of an added definition rebuilds the list. The list
 * starts empty, because the names come from a pure virtual method that this constructor cannot
 * call; a derived constructor has to call Refill().
 */
#include "qscore/panes/definitionpalette.h"

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "qscleancore/inotifier.h"
#include "qscore/panes/palettelist.h"

namespace qs {

DefinitionPalette::DefinitionPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host,
                                     const std::string& title, int toggleCommand, ObjectType type)
    : Palette(parent, context, notifier, host, title, toggleCommand),
      m_list(new PaletteList(this))
{
    connect(m_list, &PaletteList::LineChosen, this, [this] { Choose(); });
    m_refill.Keep(notifier.ConnectObjectText(type, ActionType::Added,
                                             [this](ObjectType, ActionType, const std::string&) { Refill(); }));
    setMinimumSize(kSmallestTrackingSize);
    resize(152, kCaptionHeight + 152);
}

void DefinitionPalette::ClearButtons() { m_list->ClearChoice(); }

void DefinitionPalette::Refill() { m_list->Fill(DefinitionNames(), true); }

void DefinitionPalette::Choose()
{
    const std::string name = m_list->ChosenLine();
    MakeCurrentDefinition(name);
    // The member keeps a share of the object, so GetPrototype() still returns it after the choice.
    m_prototype = MakeObject(name);
    ChooseObject(m_prototype);
}

void DefinitionPalette::resizeEvent(QResizeEvent* event)
{
    const QSize client = ClientSize();
    // Two pixels stay free at the left, right and bottom: a client width of 152 gives a list 148
    // wide.
    m_list->setGeometry(2, kCaptionHeight, client.width() - 4, client.height() - kCaptionHeight - 2);
    update();
    QWidget::resizeEvent(event);
}

} // namespace qs
