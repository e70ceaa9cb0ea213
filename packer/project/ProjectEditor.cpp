/*
 * Edits the project's file list and the interface state that depends on it. AddFile checks for a
 * duplicate, the code page and the disk, then calls EntryAdded to enable commands and renew the
 * stamp. RemoveFile takes an entry out and turns the list commands off once the list is empty. The
 * VarList sites come and go together: SetVarList flips chkVarList and chkVarList_Change adds or
 * removes every site. FileList positions start at 1.
 */
#include "ProjectEditor.h"

#include "CodePage.h"
#include "FileKind.h"
#include "Paths.h"
#include "PlatformFiles.h"
#include "TitleText.h"
#include "VarList.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumafold {
namespace {

constexpr const char* kCantAdd = "Can't add";

// The position of the first selected entry, 0 when none is selected.
int FirstSelected(const FileList& files) {
    // Positions run from 1 to Count().
    for (int pos = 1; pos <= files.Count(); ++pos)
        if (files.At(pos).selected) return pos;
    return 0;
}

void ShowError(Prompter& p, const std::string& text) { Ask(p, text, Buttons::OK, Icon::Error, kCantAdd); }

} // namespace

void ProjectEditor::AddFile(const std::string& name, const std::string& directory) {
    Project& prj = ctx_.project;
    // A site name turns VarList on first, and that adds every site. The FindName check below then
    // finds this name and returns without a message.
    if (IsSiteName(name)) SetVarList(true);

    if (prj.files.FindName(name)) {
        // A site that is already listed is skipped silently; any other duplicate gets a message.
        if (!IsSiteName(name)) ShowError(ctx_.prompter, "File \"" + name + "\" does exist ");
        return;
    }
    const std::string fullPath = JoinPath(directory, name);
    if (!FitsCodePage(name) || !FitsCodePage(directory)) {
        ShowError(ctx_.prompter, "File \"" + fullPath + "\" can't be added: its path holds characters that the code page " +
                                     kCodePageName + " cannot hold ");
        return;
    }
    // A VarList site has an empty directory and so skips the disk check.
    if (!directory.empty() && !CheckOnDisk(fullPath)) return;

    prj.files.Add(FileEntry{name, directory, false});
    EntryAdded();
}

bool ProjectEditor::CheckOnDisk(const std::string& fullPath) {
    FileStat st {};
    // A hidden file (a dot file here) is refused, as a directory is; the
    // message says which it is, "doesn't exist" only when nothing is there.
    std::optional<std::string> refused;
    // The dot-file test comes before stat, so a hidden file is refused even when it is missing.
    // Otherwise st, filled by StatPath, later provides the size.
    if (GetFileName(fullPath).starts_with('.')) refused = "is a hidden file";
    else if (StatPath(fullPath, st) != 0) refused = MissingReason(fullPath, errno);
    else if (!S_ISREG(st.st_mode)) refused = "is " + KindOf(st.st_mode) + ", not a plain file";
    if (refused) {
        ShowError(ctx_.prompter, "File \"" + fullPath + "\" " + *refused + " ... ");
        return false;
    }
    // The file is opened and closed at once, only to prove that it can be read; the open does not
    // block on a FIFO.
    const int fd = OpenForReading(fullPath);
    if (fd < 0) {
        ShowError(ctx_.prompter, "File \"" + fullPath + "\" can't be read: " + std::strerror(errno) + " ");
        return false;
    }
    ::close(fd);
    // An oversized file is added only if the user answers Yes.
    if (st.st_size > kMaxFileSize) {
        const std::string text = "File \"" + fullPath + "\" to long ... \r\n(max. " + std::to_string(kMaxFileSize) +
                                 " bytes)\r\nAdd to project?";
        if (Ask(ctx_.prompter, text, Buttons::YesNo, Icon::Question, "File too long") == Answer::No) return false;
    }
    return true;
}

void ProjectEditor::EntryAdded() {
    Elements& el = ctx_.el;
    el.cmdRemove = true;
    el.cmdGenerate = true;
    ctx_.project.modified = true;
    // Any addition renews the project's time stamp.
    ctx_.project.PRJTimeStamp = TimeStampText(ctx_.clock);
    el.mnuClose = el.mnuSave = el.mnuSaveAs = el.mnuPrint = true;
}

void ProjectEditor::RemoveFile(const std::string& name) {
    Project& prj = ctx_.project;
    if (auto pos = prj.files.FindName(name)) {
        prj.files.RemoveAt(*pos);
        prj.modified = true;
    }
    // This check runs even when the name was not found, so the commands follow the list's state
    // either way.
    if (prj.files.Empty()) {
        ctx_.el.cmdRemove = false;
        ctx_.el.cmdGenerate = false;
        ctx_.el.Label2.clear();
    }
}

void ProjectEditor::SetVarList(bool checked) {
    // Without this early return, the nested AddFile calls from chkVarList_Change would re-enter
    // SetVarList. Setting the flag before the call below makes those calls return here.
    if (ctx_.el.chkVarList == checked) return;
    ctx_.el.chkVarList = checked;
    chkVarList_Change();
}

void ProjectEditor::chkVarList_Change() {
    // Sites are numbered 1 to kSiteCount.
    for (int i = 1; i <= kSiteCount; ++i) {
        if (ctx_.el.chkVarList)
            AddFile(SiteName(i), "");
        else
            RemoveFile(SiteName(i));
    }
}

void ProjectEditor::cmdRemove_Click() {
    FileList& files = ctx_.project.files;
    // Handle the first selected entry until none is left: removing the four
    // sites at once may take entries before the one being handled, and a
    // position-based walk would then pass over a selected entry. The lookup
    // by the handled entry's own name always finds an entry, so every round
    // shortens the list; a round that took nothing out ends the walk.
    for (int pos = FirstSelected(files); pos > 0; pos = FirstSelected(files)) {
        const int before = files.Count();
        const std::string name = files.At(pos).name;
        ctx_.project.modified = true;
        if (IsSiteName(name)) {
            SetVarList(false);
            // Any selected site removes all the sites and turns VarList off.
            for (int i = 1; i <= kSiteCount; ++i) RemoveFile(SiteName(i));
        } else {
            RemoveFile(name);
        }
        // If a round removed nothing, the loop stops instead of finding the same entry forever.
        if (files.Count() >= before) break;
    }
    if (files.Empty()) ctx_.el.cmdRemove = false;
}

void ProjectEditor::AddSelectedFiles(std::vector<BrowserRow>& rows, const std::string& directory) {
    for (BrowserRow& row : rows) {
        if (!row.selected) continue;
        row.selected = false;
        AddFile(row.name, directory);
    }
    ctx_.el.cmdAdd = false;
}

// item starts at 1; at() throws when item is outside kFilterItems.
void ProjectEditor::SelectFilter(int item) { SetFilterText(kFilterItems.at(static_cast<size_t>(item - 1))); }

void ProjectEditor::SetFilterText(const std::string& text) {
    // FilterChanged runs only when the text actually changes.
    if (ctx_.el.Combo1Text == text) return;
    ctx_.el.Combo1Text = text;
    ctx_.hooks.FilterChanged(text);
}

void ProjectEditor::ClearProject(const std::string& fileName, const std::string& directory) {
    Project& prj = ctx_.project;
    Elements& el = ctx_.el;
    SelectFilter(2);
    el.Label2.clear();
    el.ProgressBar1Value = 0;
    // Turning VarList off removes the sites through RemoveFile; Clear then empties whatever is
    // left.
    SetVarList(false);
    prj.files.Clear();
    el.cmdRemove = false;
    el.cmdGenerate = false;
    prj.modified = false;
    prj.projectFile = fileName;
    prj.projectDir = directory;
    prj.PRJTimeStamp = TimeStampText(ctx_.clock);
    prj.awlFile.clear();
    prj.awlDir.clear();
    prj.AWLTimeStamp.clear();
    prj.IndexDB = kDefaultIndexDB;
    el.MaskEdBox1 = IndexDBDisplayText(prj.IndexDB);
}

// Clears everything through ClearProject, then restores the title and turns the file menus off.
void ProjectEditor::ResetProject() {
    ClearProject("", "");
    ctx_.el.Caption = kTitleText;
    Elements& el = ctx_.el;
    el.mnuPrint = el.mnuSave = el.mnuSaveAs = el.mnuClose = false;
}

} // namespace lumafold
