#include "core/file_dialogs.h"

#include "platform/dialog/common_dialogs.h"

namespace {

// Folder pickers hold 260 characters with the terminator.
constexpr int kFolderPathCapacity = 260;

}  // namespace

int BrowseForFolder(HWND owner, QString& path, const QString& title)
{
    FileDialogRequest request;
    request.kind = FileDialogKind::Folder;
    request.owner = owner;
    request.title = title;
    request.initialFolder = path;
    const FileDialogAnswer answer = RunFileDialog(request);
    if (!answer.accepted || answer.path.isEmpty()) {
        path.clear();
        return 0;
    }
    if (answer.path.size() >= kFolderPathCapacity) {
        path.clear();
        return 2;
    }
    path = answer.path;
    return 1;
}
