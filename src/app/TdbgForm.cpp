/*
 * Shows debug lines in a separate window. The constructor builds a read-only, non-wrapping text
 * view and a menu bar with a clear item and one checkable switch per InterruttoriDebug field. It
 * registers echo as the EchoDebug destination, and the destructor removes it again by its token.
 * echo writes only while the window is active, and it brings the hidden window up when its first
 * line arrives.
 */
#include "app/TdbgForm.h"

#include <QMenuBar>
#include <QPlainTextEdit>

TdbgForm::TdbgForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , m_dbg(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("dbgForm"));
    setWindowTitle(QStringLiteral("VESK : echo per debug"));
    resize(666, 271);

    m_dbg->setObjectName(QStringLiteral("dbg"));
    m_dbg->setReadOnly(true);
    m_dbg->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_dbg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_dbg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont carattere(QStringLiteral("Times New Roman"));
    carattere.setPixelSize(13);
    m_dbg->setFont(carattere);
    setCentralWidget(m_dbg);

    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("dbgMenu"));
    barra->addAction(QStringLiteral("pulisci"), m_dbg, &QPlainTextEdit::clear)->setObjectName(QStringLiteral("pulisci"));
    // Each switch is paired with a pointer to its InterruttoriDebug field, so one loop builds
    // every item, and toggling one sets exactly the field rigaDebug reads.
    const std::pair<const char*, bool InterruttoriDebug::*> interruttori[] = {
        { "owner", &InterruttoriDebug::owner },       { "padre", &InterruttoriDebug::padre },
        { "gruppo", &InterruttoriDebug::gruppo },     { "posizione", &InterruttoriDebug::posizione },
        { "messaggio", &InterruttoriDebug::messaggio }, { "tipo", &InterruttoriDebug::tipo },
    };
    for (const auto& [testo, campo] : interruttori) {
        const QString nome = QString::fromLatin1(testo);
        QAction* voce = barra->addAction(nome);
        voce->setObjectName(nome);
        voce->setCheckable(true);
        // The init-capture copies the member pointer, because a structured binding cannot be
        // captured by name before C++20.
        connect(voce, &QAction::toggled, this, [this, voce, nome, campo = campo](bool acceso) {
            m_interruttori.*campo = acceso;
            // A menu bar draws no check marks of its own.
            voce->setText(acceso ? QStringLiteral("\u2713 ") + nome : nome);
        });
    }

    // The lambda captures this, so the token is kept to remove the destination in the destructor
    // before the window goes away.
    m_token = EchoDebug::installaDestinazione(
        [this](const Componente* oggetto, const QString& posizione, const QString& messaggio) {
            echo(oggetto, posizione, messaggio);
        });
}

TdbgForm::~TdbgForm()
{
    EchoDebug::rimuoviDestinazione(m_token);
}

QAction* TdbgForm::voce(const QString& testo) const
{
    const auto azioni = menuBar()->actions();
    // Items are found by the object name set from their text, which works for "pulisci" and the
    // switches alike.
    for (QAction* a : azioni) {
        if (a->objectName() == testo)
            return a;
    }
    return nullptr;
}

void TdbgForm::echo(const Componente* oggetto, const QString& posizione, const QString& messaggio)
{
    if (!m_attivo)
        return;
    if (!isVisible())
        show();
    m_dbg->appendPlainText(EchoDebug::rigaDebug(oggetto, posizione, messaggio, m_interruttori));
}
