/*
 * Builds a throwaway session in a temporary folder, with a copy of the empty working database and
 * a snapshot of the real list. The project is opened into it, and its RF map and profile go into
 * the snapshot through the ordinary ">>" moves. The snapshot replaces the real list only when
 * something moved. Every refusal returns before that last copy, so the real list stays as it was.
 */
#include "configlist/ProjectToList.h"

#include "configlist/Moves.h"
#include "installer/ProjectFile.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tavro {

ProjectToListResult Project_File_To_List(const Session& s, const QString& path, int zone)
{
    ProjectToListResult r;
    // Each refusal also clears map and profile, so a caller never sees a partial success beside an
    // error.
    const auto refuse = [&](ProjectToListResult::Status status, const QString& why) {
        r.status = status;
        r.error = why;
        r.map = r.profile = false;
        return r;
    };
    if (!QFileInfo(path).isFile())
        return refuse(ProjectToListResult::Unreadable,
                      QStringLiteral("%1 does not exist or is not a file").arg(QDir::toNativeSeparators(path)));

    QTemporaryDir folder;
    if (!folder.isValid())
        return refuse(ProjectToListResult::Refused,
                      QStringLiteral("no temporary folder could be made (%1)").arg(folder.errorString()));
    // A working store and a list of its own: the moves write the copy of the list, which then
    // replaces the list's content in one step.
    Session work = s;
    work.paths.working = folder.filePath(QStringLiteral("tavro.mdb"));
    work.paths.list = folder.filePath(QStringLiteral("list.mdb"));
    if (!QFile::copy(s.paths.empty, work.paths.working) ||
        !QFile::setPermissions(work.paths.working, QFile::ReadOwner | QFile::WriteOwner))
        return refuse(ProjectToListResult::Refused,
                      QStringLiteral("the empty working database %1 could not be copied").arg(QDir::toNativeSeparators(s.paths.empty)));
    {
        // The scope closes both handles before the moves open the snapshot themselves. A backup
        // step with no page count copies the whole list at once.
        SQLite::Database list = db::openRead(s.paths.list);
        SQLite::Database copy(db::utf8(work.paths.list), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Backup(copy, list).executeStep();
    }
    work.store = {};
    work.project = {};
    work.profile = {};
    Reset_All(work);

    const ProjectOpenResult opened = Open_RML_File(work, path);
    if (!opened.complete)
        return refuse(ProjectToListResult::Refused, opened.error);
    // The zone is set after opening, so the profile goes under the requested zone whatever the
    // open left in it.
    work.profile.Zone = zone;
    if (work.store.RF_Count > 0) {
        const MoveResult m = RF_Map_To_List(work);
        if (!m.error.isEmpty())
            return refuse(ProjectToListResult::Refused, m.error);
        r.map = m.moved;
    }
    if (work.project.Has_Profile) {
        const MoveResult m = Profile_To_List(work);
        if (!m.error.isEmpty())
            return refuse(ProjectToListResult::Refused, m.error);
        r.profile = m.moved;
    }
    // When nothing moved there is nothing to copy back, and the real list file is not written at
    // all.
    if (r.map || r.profile) {
        SQLite::Database copy = db::openRead(work.paths.list);
        SQLite::Database list = db::openWrite(s.paths.list);
        SQLite::Backup(list, copy).executeStep();
    }
    return r;
}

} // namespace tavro
