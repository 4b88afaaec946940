#pragma once
// What a screen reader hears of a window: the accessibility events its
// widgets send, each as a short line a test compares with a list written by
// hand.
//
// Qt hands the events to an update handler only while its accessibility is
// on, which needs an X display and the accessibility bus: a test that
// records runs through tessavar_add_reader_test. While the recorder records,
// the events reach it instead of the bus.
//
// The lines (positions count characters from 0):
//   ins 3 "a"           text inserted at 3
//   rem 3 "abc"         text removed from 3
//   upd 0 "ab"→"xy"     text at 0 replaced (removed, then inserted)
//   caret 4             caret moved to 4
//   sel 3-5 caret 5     selection now from 3 to 5, the caret at 5 ("sel none
//                       caret 3": nothing selected)
//   ... (reads 5)       after a caret or selection line: what the object's
//                       text interface said at that moment, when it differs
//   value "12"          value changed to 12
//   state focused,...   these states changed (which way is not told)
//   name "Nome"         the name changed to this
//   focus               the object took the focus
//   any other event by its name in QAccessible::Event: ObjectShow, Alert, ...
// Recording everything, each line begins with the object's name ("nome: ins
// 0 \"a\""; the class name when it has none) and a child's index after it
// ("lista[2]: focus"); recording one object, the lines have neither.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <utility>

namespace tessavar::test {

// Shows a window and makes it the active one. On the reader tests' X display
// no window manager hands out the focus: the window must ask X for it itself
// (QApplication::setActiveWindow alone leaves it inactive there).
inline bool mostraAtivaNoX(QWidget *janela)
{
    janela->show();
    janela->activateWindow();
    return QTest::qWaitForWindowActive(janela);
}

class EventosLeitor {
public:
    EventosLeitor() = default;
    EventosLeitor(const EventosLeitor &) = delete;
    EventosLeitor &operator=(const EventosLeitor &) = delete;
    ~EventosLeitor() { para(); }

    // Waits a few seconds at most for Qt's accessibility to come on, then
    // records every event, or those of `objeto` alone, until para(). False
    // when it never came on or another recorder is recording.
    bool grava(QObject *objeto = nullptr)
    {
        if (atual) {
            qWarning("EventosLeitor: another recorder is recording");
            return false;
        }
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000)) {
            qWarning("EventosLeitor: Qt's accessibility is not on (QT_QPA_PLATFORM=%s, "
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON %s, session bus %s): "
                     "run the test with tessavar_add_reader_test",
                     qgetenv("QT_QPA_PLATFORM").constData(),
                     qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ? "set" : "not set",
                     qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? "set" : "not set");
            return false;
        }
        eventos_.clear();
        so_ = objeto;
        filtra_ = objeto != nullptr;
        atual = this;
        anterior_ = QAccessible::installUpdateHandler(&EventosLeitor::recebe);
        return true;
    }

    // Stops recording (the handler before it is back) and gives what it recorded.
    QStringList para()
    {
        if (atual == this) {
            QAccessible::installUpdateHandler(anterior_);
            anterior_ = nullptr;
            atual = nullptr;
        }
        return eventos_;
    }

    const QStringList &eventos() const { return eventos_; }

    // One event as a line, without the object's name.
    static QString linha(QAccessibleEvent *e)
    {
        switch (e->type()) {
        case QAccessible::TextInserted: {
            auto *t = static_cast<QAccessibleTextInsertEvent *>(e);
            return QStringLiteral("ins %1 %2").arg(t->changePosition()).arg(entreAspas(t->textInserted()));
        }
        case QAccessible::TextRemoved: {
            auto *t = static_cast<QAccessibleTextRemoveEvent *>(e);
            return QStringLiteral("rem %1 %2").arg(t->changePosition()).arg(entreAspas(t->textRemoved()));
        }
        case QAccessible::TextUpdated: {
            auto *t = static_cast<QAccessibleTextUpdateEvent *>(e);
            return QStringLiteral("upd %1 %2→%3")
                .arg(t->changePosition())
                .arg(entreAspas(t->textRemoved()), entreAspas(t->textInserted()));
        }
        case QAccessible::TextCaretMoved: {
            const int caret = static_cast<QAccessibleTextCursorEvent *>(e)->cursorPosition();
            return QStringLiteral("caret %1").arg(caret) + lido(e, QString::number(caret), caretLido);
        }
        case QAccessible::TextSelectionChanged: {
            auto *t = static_cast<QAccessibleTextSelectionEvent *>(e);
            const QString sel = t->selectionStart() < 0
                ? QStringLiteral("none")
                : QStringLiteral("%1-%2").arg(t->selectionStart()).arg(t->selectionEnd());
            return QStringLiteral("sel %1 caret %2").arg(sel).arg(t->cursorPosition())
                + lido(e, sel, selecaoLida);
        }
        case QAccessible::ValueChanged:
            return QStringLiteral("value %1")
                .arg(entreAspas(static_cast<QAccessibleValueChangeEvent *>(e)->value().toString()));
        case QAccessible::StateChanged:
            return QStringLiteral("state %1").arg(estados(static_cast<QAccessibleStateChangeEvent *>(e)->changedStates()));
        case QAccessible::NameChanged:
            return QStringLiteral("name %1").arg(entreAspas(e->accessibleInterface()->text(QAccessible::Name)));
        case QAccessible::Focus:
            return QStringLiteral("focus");
        default:
            break;
        }
        const char *nome = QMetaEnum::fromType<QAccessible::Event>().valueToKey(e->type());
        return nome ? QString::fromLatin1(nome) : QStringLiteral("event 0x%1").arg(int(e->type()), 0, 16);
    }

    // What the object's text interface says at the event, when it is not
    // what the event says: the bus passes a caret move on with the
    // interface's caret, and a reader asks it for the selection.
    static QString lido(QAccessibleEvent *e, const QString &doEvento, QString (*le)(QAccessibleTextInterface *))
    {
        QAccessibleTextInterface *t = e->accessibleInterface() ? e->accessibleInterface()->textInterface() : nullptr;
        const QString l = t ? le(t) : QStringLiteral("no text interface");
        return l == doEvento ? QString() : QStringLiteral(" (reads %1)").arg(l);
    }
    static QString caretLido(QAccessibleTextInterface *t) { return QString::number(t->cursorPosition()); }
    static QString selecaoLida(QAccessibleTextInterface *t)
    {
        if (t->selectionCount() == 0)
            return QStringLiteral("none");
        int inicio = 0;
        int fim = 0;
        t->selection(0, &inicio, &fim);
        return QStringLiteral("%1-%2").arg(inicio).arg(fim);
    }

    // A text as the lines quote it: between double quotes, with \" \\ \n \t.
    static QString entreAspas(const QString &texto)
    {
        QString s = texto;
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"))
            .replace(QLatin1Char('\t'), QLatin1String("\\t"));
        return QLatin1Char('"') + s + QLatin1Char('"');
    }

    // The states set in `s`, by their names in QAccessible::State, joined by commas.
    static QString estados(const QAccessible::State &s)
    {
        const std::pair<const char *, bool> todos[] = {
            {"disabled", bool(s.disabled)},         {"selected", bool(s.selected)},
            {"focusable", bool(s.focusable)},       {"focused", bool(s.focused)},
            {"pressed", bool(s.pressed)},           {"checkable", bool(s.checkable)},
            {"checked", bool(s.checked)},           {"checkStateMixed", bool(s.checkStateMixed)},
            {"readOnly", bool(s.readOnly)},         {"hotTracked", bool(s.hotTracked)},
            {"defaultButton", bool(s.defaultButton)}, {"expanded", bool(s.expanded)},
            {"collapsed", bool(s.collapsed)},       {"busy", bool(s.busy)},
            {"expandable", bool(s.expandable)},     {"marqueed", bool(s.marqueed)},
            {"animated", bool(s.animated)},         {"invisible", bool(s.invisible)},
            {"offscreen", bool(s.offscreen)},       {"sizeable", bool(s.sizeable)},
            {"movable", bool(s.movable)},           {"selfVoicing", bool(s.selfVoicing)},
            {"selectable", bool(s.selectable)},     {"linked", bool(s.linked)},
            {"traversed", bool(s.traversed)},       {"multiSelectable", bool(s.multiSelectable)},
            {"extSelectable", bool(s.extSelectable)}, {"passwordEdit", bool(s.passwordEdit)},
            {"hasPopup", bool(s.hasPopup)},         {"modal", bool(s.modal)},
            {"active", bool(s.active)},             {"invalid", bool(s.invalid)},
            {"editable", bool(s.editable)},         {"multiLine", bool(s.multiLine)},
            {"selectableText", bool(s.selectableText)}, {"supportsAutoCompletion", bool(s.supportsAutoCompletion)},
            {"searchEdit", bool(s.searchEdit)},
        };
        QStringList nomes;
        for (const auto &[nome, ligado] : todos) {
            if (ligado)
                nomes << QString::fromLatin1(nome);
        }
        return nomes.join(QLatin1Char(','));
    }

    // The object's name in the lines: its object name, or its class name.
    static QString nomeDe(QObject *o)
    {
        if (!o)
            return QStringLiteral("(none)");
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    }

private:
    static void recebe(QAccessibleEvent *e)
    {
        EventosLeitor *g = atual;
        if (!g)
            return;
        QObject *o = e->object();
        if (!o && e->accessibleInterface())
            o = e->accessibleInterface()->object();
        if (g->filtra_) {
            if (!g->so_ || o != g->so_.data())
                return;
            g->eventos_ << linha(e);
            return;
        }
        QString quem = nomeDe(o);
        if (e->child() >= 0)
            quem += QStringLiteral("[%1]").arg(e->child());
        g->eventos_ << quem + QStringLiteral(": ") + linha(e);
    }

    static inline EventosLeitor *atual = nullptr;
    QAccessible::UpdateHandler anterior_ = nullptr;
    QPointer<QObject> so_;
    bool filtra_ = false;
    QStringList eventos_;
};

} // namespace tessavar::test
