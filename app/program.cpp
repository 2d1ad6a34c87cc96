#include "app/program.h"

#include "core/roundlinelist.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"
#include "windows/windowaccessibility.h"

#include <QPushButton>

Program::Program(const QString &programFolder, Messages &messages)
    : m_programFolder(programFolder), m_messages(messages)
{
    WindowAccessibility::install();
    m_pairingWindow =
        std::make_unique<RoundRobin>(messages, static_cast<DrawWindowAccess &>(*this));
}

Program::~Program()
{
    m_drawWindow.reset();
}

void Program::start()
{
    m_pairingWindow->show();
    m_pairingWindow->activateWindow();
}

BergerZreb &Program::ensureDrawWindow()
{
    if (!m_drawWindow) {
        m_drawWindow = std::make_unique<BergerZreb>(m_programFolder, m_messages,
                                                    static_cast<PairingAccess &>(*this));
        connect(m_drawWindow.get(), &BergerZreb::programEndRequested, this, &Program::ended);
        m_drawWindow->Form_Load();
    }
    return *m_drawWindow;
}

DerivedLineList &Program::combinations()
{
    return ensureDrawWindow().combinations();
}

void Program::showDrawWindow()
{
    BergerZreb &window = ensureDrawWindow();
    window.show();
}

void Program::runPairing(const QString &count)
{
    // A closed pairing window is only hidden: a run driven from the draw window uses it
    // as it is and leaves it hidden.
    m_pairingWindow->playersBox()->setText(count);
    m_pairingWindow->goButton()->click();
}
