#include "store/storebuilder.h"

#include "store/engineproblem.h"
#include "store/keptshape.h"
#include "store/schema.h"
#include "store/storeconnection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

StoreBuilder::StoreBuilder(const QString &path)
    : m_connection(std::make_unique<StoreConnection>(path, QString(), "building"))
{
    if (!m_connection->isOpen()) {
        m_problem = m_connection->lastError();
        return;
    }
    QSqlDatabase &db = m_connection->database();
    {
        QSqlQuery pragma(db);
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) || !pragma.next() ||
            pragma.value(0).toString().compare(u"delete", Qt::CaseInsensitive) != 0 ||
            !pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
            failed();
            return;
        }
    }
    if (!db.transaction()) {
        failed();
        return;
    }
    if (!KeptShape::makeNewStore(m_connection->handle())) {
        failed();
        return;
    }
    m_insert = std::make_unique<QSqlQuery>(db);
    if (!m_insert->prepare(QLatin1String(Schema::insertRow))) {
        failed();
        return;
    }
    m_ready = true;
}

StoreBuilder::~StoreBuilder()
{
    m_insert.reset();
    if (m_connection->isOpen() && !m_finished)
        m_connection->database().rollback();
}

bool StoreBuilder::failed()
{
    m_problem = EngineProblem::of(m_connection->handle());
    return false;
}

bool StoreBuilder::add(const StoredGame &game)
{
    if (!m_ready)
        return false;
    m_insert->bindValue(Schema::Round, game.round);
    m_insert->bindValue(Schema::White, game.white);
    m_insert->bindValue(Schema::Black, game.black);
    m_insert->bindValue(Schema::System, game.system);
    return m_insert->exec() || failed();
}

bool StoreBuilder::finish()
{
    if (!m_ready)
        return false;
    m_insert.reset();
    m_ready = false;
    if (!m_connection->database().commit())
        return failed();
    m_finished = true;
    return true;
}
