#include "gui/choice_box.h"

#include "gui/latin1_text.h"
#include "platform/text_compare.h"

#include <QComboBox>

void showChoice(QComboBox& list, const Control& control)
{
    const QString text = fromControlBytes(trimmed(control.text));
    // A fixed-string match ignores the case.
    const int index = list.findText(text, Qt::MatchFixedString);
    if (index < 0)
        list.setPlaceholderText(fromControlBytes(control.text));
    if (list.currentIndex() != index)
        list.setCurrentIndex(index);
}

void takeChoice(const QComboBox& list, Control& control)
{
    if (list.currentIndex() < 0)
        return; // nothing chosen: the text the list cannot show stays
    const std::string chosen = toControlBytes(list.currentText());
    if (!equalIgnoringCase(trimmed(control.text), chosen))
        control.text = chosen;
}
