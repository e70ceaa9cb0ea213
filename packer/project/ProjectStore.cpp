/*
 * Saves and opens project files for the editor, with every dialog and error going through the
 * prompter held in ctx_. To save, SaveProject asks whether to save a modified project
 * (OfferAccepted) and takes a path from a dialog when the project has no file yet or on Save as.
 * WriteTo then encodes the project and replaces the file, and only after that does the project
 * take the new name and caption. To open, Open offers to save, shows the open dialog and splits
 * the choice into file name and directory. LoadProject then clears the editor, and ReadFile reads
 * and parses the file, reports its notes and hands the content to Apply.
 */
#include "ProjectStore.h"

#include "FsPath.h"
#include "Paths.h"
#include "ProjectFileFormat.h"
#include "ProjectFileWriter.h"
#include "ReplaceFile.h"
#include "TitleText.h"

namespace lumafold {
namespace {

// Caps the lines one ShowNotes message lists; the rest are summed up as "(and N more)".
constexpr size_t kMaxProblemsShown = 10;

void ShowError(Prompter& p, const std::string& text, const std::string& title) {
    Ask(p, text, Buttons::OK, Icon::Error, title);
}

} // namespace

FileDialog ProjectStore::ProjectDialog(FileDialog::Kind kind) const {
    const Project& prj = ctx_.project;
    FileDialog d;
    d.kind = kind;
    const bool save = kind == FileDialog::Kind::Save;
    d.DialogTitle = save ? "Save project as" : "Open project";
    d.Filter = std::string("All Files (*.*)|*.*|") + "Lumafold Project (*" + prjfile::kExtension + ")|*" +
               prjfile::kExtension;
    // Picks the project filter, the second of the two description|pattern pairs above, so the
    // dialog starts out showing project files.
    d.FilterIndex = 2;
    d.DefaultExt = prjfile::kExtension;
    d.Flags = save ? dlg::SaveFlags : dlg::OpenFlags;
    // Both the directory and the file name are needed to reopen where the project lies; otherwise
    // the dialog starts in the program's directory.
    if (!prj.projectDir.empty() && !prj.projectFile.empty()) {
        d.InitDir = prj.projectDir;
        d.FileName = prj.projectFile;
    } else {
        d.InitDir = ctx_.programDir;
    }
    return d;
}

void ProjectStore::SaveProject(bool withoutAsking, bool saveAs) {
    Project& prj = ctx_.project;
    // Without withoutAsking, an unmodified project or a "No" ends the call, so nothing is written.
    if (!withoutAsking && !OfferAccepted()) return;
    std::string path = prj.ProjectPath();
    // A project that was never named always goes through the dialog, whatever saveAs says.
    const bool dialog = prj.projectFile.empty() || saveAs;
    if (dialog) {
        const auto choice = ctx_.prompter.ShowFileDialog(ProjectDialog(FileDialog::Kind::Save));
        // A cancelled dialog, or a choice that names no file, writes nothing.
        if (!choice || GetFileName(choice->FileName).empty()) return;
        path = choice->FileName;
    }
    // The project takes the chosen name only once its file is written, so
    // that a failed Save as leaves it tied to the file it came from.
    if (!WriteTo(path)) return;
    if (dialog) {
        prj.projectDir = DirectorySetting(path);
        prj.projectFile = GetFileName(path);
        ctx_.el.Caption = std::string(kTitleText) + "(" + path + ")";
    }
    // Cleared only after a successful write, so a failed save still counts as unsaved.
    prj.modified = false;
}

bool ProjectStore::OfferAccepted() {
    const Project& prj = ctx_.project;
    // Nothing to offer for an unmodified project: false, which SaveProject takes as "don't save".
    if (!prj.modified) return false;
    const Message m{"Save " + prj.projectDir + prj.projectFile + "?", Buttons::YesNo, Icon::None, "", true};
    // Any answer but No counts as yes.
    return ctx_.prompter.MsgBox(m) != Answer::No;
}

bool ProjectStore::WriteTo(const std::string& path) {
    std::string problem;
    // On nullopt, problem holds why the project cannot be encoded, and no file is touched.
    auto bytes = ProjectFileBytes(ctx_.project, problem);
    if (!bytes) {
        ShowError(ctx_.prompter, "File \"" + path + "\" can't be saved: " + problem + " ", "Can't save");
        return false;
    }
    // ReplaceFile gives a reason only on failure; nullopt means the file now holds the bytes.
    if (auto reason = ReplaceFile(path, *bytes)) {
        ShowError(ctx_.prompter, "File \"" + path + "\" can't be saved: " + *reason + " ", "Can't save");
        return false;
    }
    return true;
}

void ProjectStore::Open() {
    SaveProject(false, false);
    const auto choice = ctx_.prompter.ShowFileDialog(ProjectDialog(FileDialog::Kind::Open));
    if (!choice) return;
    const std::string& path = choice->FileName;
    std::string title = choice->FileTitle;
    // The dialog's title is used only if it is non-empty, holds no separator and ends the path.
    // Otherwise the name comes from the path, so that "C:\p\a.prj" always splits into "a.prj" and
    // "C:\p\".
    if (title.empty() || title.find(kSep) != std::string::npos || !path.ends_with(title)) title = GetFileName(path);
    if (title.empty()) return;
    // The directory keeps its trailing separator, which the concatenations in LoadProject need.
    LoadProject(title, path.substr(0, path.size() - title.size()));
    // Whatever loading did to the flag, a freshly opened project counts as unchanged.
    ctx_.project.modified = false;
}

void ProjectStore::LoadProject(const std::string& fileName, const std::string& directory) {
    if (fileName.empty()) {
        editor_.ResetProject();
        return;
    }
    editor_.ClearProject(fileName, directory);
    ctx_.el.Caption = std::string(kTitleText) + " (" + directory + fileName + ")";
    // A name derived from the project's own name; an AWLSource in the file replaces it in Apply.
    ctx_.project.awlFile = AwlFileNameFor(fileName);
    ReadFile(directory + fileName);
}

void ProjectStore::ReadFile(const std::string& path) {
    const FileRead read = ReadWholeFile(path, kMaxProjectFileBytes);
    // A missing file is no error: the project stays empty under the chosen name, and a later Save
    // creates the file.
    if (read.status == FileRead::Status::Missing) return;
    // A file that cannot be read, or is no project file, must not stay the
    // project's file: a later Save would overwrite it. The project becomes a
    // new, unnamed one instead.
    if (read.status == FileRead::Status::Failed) {
        ShowError(ctx_.prompter, "File \"" + path + "\" can't be read: " + read.reason + " ", "Can't open");
        editor_.ResetProject();
        return;
    }
    const ProjectFileContent content = ReadProjectFile(read.bytes);
    if (!content.isProjectFile) {
        ShowError(ctx_.prompter, "File \"" + path + "\" is not a project file ", "Can't open");
        editor_.ResetProject();
        return;
    }
    // Lines that were rejected are shown as an error, and lines that were skipped only as
    // information; each message appears only if it has lines.
    ShowNotes(path, content.problems, "holds lines that were not taken", Icon::Error, "");
    ShowNotes(path, content.notRead, "holds lines that were not read", Icon::Information, kLinesNotRead);
    Apply(content);
}

void ProjectStore::ShowNotes(const std::string& path, const LineNotes& notes, const std::string& heading,
                             Icon icon, const std::string& title) {
    if (notes.empty()) return;
    std::string text = "File \"" + path + "\" " + heading + ":";
    // Shows at most kMaxProblemsShown lines. count may exceed texts.size(): with a count of 13,
    // ten lines are listed and "(and 3 more)" is added.
    for (size_t i = 0; i < notes.texts.size() && i < kMaxProblemsShown; ++i) text += "\r\n" + notes.texts[i];
    if (notes.count > kMaxProblemsShown)
        text += "\r\n(and " + std::to_string(notes.count - kMaxProblemsShown) + " more)";
    Ask(ctx_.prompter, text, Buttons::OK, icon, title);
}

// A relative path in the file is taken from the project file's directory, so
// that a project can travel with its site.
std::string ProjectStore::Resolved(const std::string& path) const {
    const std::string& base = ctx_.project.projectDir;
    // Empty, rooted or baseless paths pass unchanged; with base "/work/site/", "../src/a.awl"
    // becomes "/work/src/a.awl".
    if (path.empty() || IsRooted(path) || base.empty()) return path;
    return Utf8Path(FsPath(base + path).lexically_normal());
}

void ProjectStore::Apply(const ProjectFileContent& content) {
    Project& prj = ctx_.project;
    // A value missing from the file keeps the one already set, but the display is refreshed either
    // way.
    if (content.IndexDB) prj.IndexDB = *content.IndexDB;
    ctx_.el.MaskEdBox1 = IndexDBDisplayText(prj.IndexDB);
    if (content.AWLSource) {
        const std::string source = Resolved(*content.AWLSource);
        // A source given without a directory lies in the project's directory.
        prj.awlDir = GetPath(source).empty() ? prj.projectDir : DirectorySetting(source);
        prj.awlFile = GetFileName(source);
    }
    if (content.AWLTimeStamp) prj.AWLTimeStamp = *content.AWLTimeStamp;
    for (const std::string& value : content.files) {
        const std::string dir = GetPath(value);
        // An entry without a directory passes its empty directory as it is; only a non-empty one
        // is resolved.
        editor_.AddFile(GetFileName(value), dir.empty() ? dir : Resolved(dir));
    }
    // Every entry added above stamped the present time; the file's own stamp
    // is the one that counts.
    prj.PRJTimeStamp = content.PRJTimeStamp.value_or("");
}

} // namespace lumafold
