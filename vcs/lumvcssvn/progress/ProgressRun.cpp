// The progress operation (ProgressRun.h).
#include "ProgressRun.h"

#include "commands/Command.h"

#include "platform/window/MessageBox.h"

#include <chrono>
#include <memory>

namespace lumvcssvn {

namespace {

// How each operation goes on after a failed entry and when it steps.
enum class Failure { Stop, GoOn };

// Ties an operation number to its rules in Loop. The command that carries it out is chosen
// separately, in RunEntry's switch.
struct OperationRow {
    int number;
    Failure failure;
    bool stepEveryEntry;  // else after each success
};

// Looked up by number, so the order of rows is free. A new operation needs a row here and a case
// in RunEntry: without the row, Loop answers 0 before it runs anything.
const OperationRow kOperations[] = {
    {kOpAdd, Failure::Stop, false},      {kOpCheckout, Failure::Stop, false}, {kOpCommit, Failure::GoOn, false},
    {kOpCopy, Failure::Stop, false},     {kOpDelete, Failure::Stop, false},   {kOpExport, Failure::Stop, false},
    {kOpImport, Failure::Stop, false},   {kOpLock, Failure::GoOn, true},      {kOpMkdir, Failure::Stop, false},
    {kOpMove, Failure::Stop, false},     {kOpRevert, Failure::Stop, false},   {kOpUnlock, Failure::Stop, false},
    {kOpUpdate, Failure::GoOn, true},    {kOpUpdateFolders, Failure::GoOn, true},
};

const OperationRow* FindOperation(int number)
{
    for (const OperationRow& row : kOperations)
        if (row.number == number)
            return &row;
    return nullptr;
}

}  // namespace

// The inputs become the run's own, but session, sink and clock are held by reference or pointer
// and must outlive it. A null clock means the system's steady clock.
ProgressRun::ProgressRun(const SvnSession& session, ProgressInputs inputs, ProgressSink& sink, ProgressClock* clock)
    : m_session(session), m_inputs(std::move(inputs)), m_sink(sink), m_clock(clock)
{
}

ProgressRun::~ProgressRun()
{
    // Destroying a thread object that is still joinable ends the program, so this wait is required
    // even when the run was closed with Cancel, which does not join.
    if (m_worker.joinable())
        m_worker.join();
}

CString ProgressRun::Title() const
{
    CString name = GetSubcommandName(m_inputs.operation);
    name.MakeUpper();
    return u"SVN - " + name;
}

bool ProgressRun::Start()
{
    try {
        // The worker sets the running flag itself, a little after this returns. In that gap Press
        // sees a joinable worker and an unfinished run, so it still answers 0.
        m_worker = std::thread([this] { RunOperation(); });
        return true;
    } catch (const std::system_error&) {
        // std::thread reports a failed start by throwing. Here that becomes false, with the flags
        // and the result left at their starting values.
        return false;
    }
}

int64_t ProgressRun::Now()
{
    if (m_clock)
        return m_clock->Seconds();
    // A steady clock only moves forward, so a change of the system time during a long run cannot
    // give a negative or wrong duration. Only differences between two readings have a meaning.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

CString ProgressRun::ElapsedText(int64_t seconds)
{
    CString text;
    // Whole minutes first, then the rest: 125 seconds gives 125 / 60 = 2 minutes and 125 - 120 = 5
    // seconds. Hours are not split off, so 3600 reads as 60 minutes.
    text.Format(u"%d minute(s) and %d second(s)", int(seconds / 60), int(seconds - 60 * (seconds / 60)));
    return text;
}

int ProgressRun::RunOperation()
{
    m_sink.EnableButtons(false, true);
    m_running = true;
    const int64_t start = Now();
    const int result = Loop();
    m_sink.SetStatusText(ElapsedText(Now() - start));
    m_sink.EnableButtons(true, true);
    // Stored before the finished flag is set, so whoever sees the run finished also reads its
    // final result.
    m_result = result;
    // The sink hears of the end before the buttons may close the dialog,
    // so nothing is posted to a window that is gone.
    m_sink.Done(result);
    // Between these two lines both flags are false, as they were before the start. Press tells the
    // two states apart by the joinable worker and goes on answering 0 until finished is set.
    m_running = false;
    m_finished = true;
    return result;
}

std::vector<CString> ProgressRun::CollectFolders(const std::vector<CString>& paths, const CString& projectFolder)
{
    std::vector<CString> folders;
    for (const CString& entry : paths) {
        const int slash = entry.ReverseFind(u'/');
        // The last component decides, by its name alone and without asking the disk.
        // "/p/src/main.cpp" gives "/p/src", and "/p/src" stays as it is. An entry without a slash
        // is kept whole, even "a.txt", as there is no folder part to cut out.
        const CString folder = entry.Mid(slash + 1).Find(u'.') < 0 || slash < 0 ? entry : entry.Left(slash);
        // A file directly under the root, such as "/a.txt", leaves an empty folder and is skipped
        // here. The project test applies only when a project folder was given.
        if (folder.IsEmpty() || (!projectFolder.IsEmpty() && !IsInsideOrSame(projectFolder, folder)))
            continue;
        bool held = false;
        // Compares with each folder already taken, so the first spelling wins: "/p/Src" followed
        // by "/p/src" keeps only "/p/Src".
        for (const CString& one : folders)
            held = held || one.CompareNoCase(folder.GetString()) == 0;
        if (!held)
            folders.push_back(folder);
    }
    return folders;
}

void ProgressRun::Post(const Command& command, bool done)
{
    // One row per output line, all in the colour of the entry's outcome. When an entry fails, even
    // its ordinary output lines are marked as failed.
    for (const CString& line : command.GetLines())
        m_sink.AddRow(line, done ? RowKind::Succeeded : RowKind::Failed);
}

int ProgressRun::RunEntry(const CString& entry)
{
    const ProgressInputs& in = m_inputs;
    // Each case runs its command through the concrete type, because the parameters of Run differ,
    // and then moves it into this base pointer. That lets one Post at the end read the output of
    // any of them.
    std::unique_ptr<Command> command;
    int done = 0;
    switch (in.operation) {
    case kOpAdd: {
        auto add = std::make_unique<AddCommand>(m_session);
        add->SetTarget(entry);
        done = add->Run();
        command = std::move(add);
        break;
    }
    case kOpCheckout: {
        auto checkout = std::make_unique<CheckoutCommand>(m_session);
        checkout->SetTarget(entry);
        checkout->SetArgument(in.checkoutUrl);
        // The entry is the target and the address comes from the inputs, so several paths would
        // all be checked out from the same address.
        done = checkout->Run(in.depth, in.force, in.ignoreExternals);
        command = std::move(checkout);
        break;
    }
    case kOpCommit: {
        auto commit = std::make_unique<CommitCommand>(m_session);
        commit->SetTarget(entry);
        commit->SetArgument(in.message);
        done = commit->Run(in.keepLocks);
        command = std::move(commit);
        break;
    }
    case kOpCopy: {
        auto copy = std::make_unique<CopyCommand>(m_session);
        copy->SetTarget(entry);
        copy->SetArgument(in.destination);
        copy->SetSecondArgument(in.message);
        // The destination goes in as the first argument and the message as the second. The message
        // is set in any case, and withMessage is passed to the run separately.
        done = copy->Run(u"HEAD", in.ignoreExternals, in.withMessage);
        command = std::move(copy);
        break;
    }
    case kOpDelete: {
        auto remove = std::make_unique<DeleteCommand>(m_session);
        remove->SetTarget(entry);
        remove->SetArgument(in.message);
        done = remove->Run(in.keepLocal, in.force, in.withMessage);
        command = std::move(remove);
        break;
    }
    case kOpExport: {
        auto exporting = std::make_unique<ExportCommand>(m_session);
        exporting->SetTarget(entry);
        exporting->SetArgument(in.exportFolder);
        done = exporting->Run(u"HEAD", in.ignoreExternals, in.force);
        command = std::move(exporting);
        break;
    }
    case kOpImport: {
        auto import = std::make_unique<ImportCommand>(m_session);
        import->SetTarget(entry);
        import->SetArgument(in.message);
        import->SetSecondArgument(in.importUrl);
        done = import->Run(in.includeIgnored);
        command = std::move(import);
        break;
    }
    case kOpLock: {
        auto lock = std::make_unique<LockCommand>(m_session);
        lock->SetTarget(entry);
        lock->SetArgument(in.message);
        done = lock->Run();
        command = std::move(lock);
        break;
    }
    case kOpMkdir: {
        auto mkdir = std::make_unique<MkdirCommand>(m_session);
        mkdir->SetTarget(entry);
        mkdir->SetArgument(in.message);
        done = mkdir->Run();
        command = std::move(mkdir);
        break;
    }
    case kOpMove: {
        auto move = std::make_unique<MoveCommand>(m_session);
        move->SetTarget(entry);
        move->SetArgument(in.destination);
        move->SetSecondArgument(in.message);
        done = move->Run(in.withMessage);
        command = std::move(move);
        break;
    }
    case kOpRevert: {
        auto revert = std::make_unique<RevertCommand>(m_session);
        revert->SetTarget(entry);
        done = revert->Run();
        command = std::move(revert);
        break;
    }
    case kOpUnlock: {
        auto unlock = std::make_unique<UnlockCommand>(m_session);
        unlock->SetTarget(entry);
        done = unlock->Run();
        command = std::move(unlock);
        break;
    }
    // Both updates run the same command. They differ only in the entries Loop passes in: the paths
    // as given, or the folders collected from them.
    case kOpUpdate:
    case kOpUpdateFolders: {
        auto update = std::make_unique<UpdateCommand>(m_session);
        update->SetTarget(entry);
        done = update->Run(in.revision, in.force);
        command = std::move(update);
        break;
    }
    default:
        // Leaves without posting a row, as there is no command to read. Loop does not get here,
        // because each number in kOperations has a case above.
        return 0;
    }
    // Posted after the command has ended, so an entry's rows appear together, and before the
    // command with its lines is destroyed on return.
    Post(*command, done != 0);
    return done;
}

// Answers 1 when the loop ran to its end: for the operations that stop,
// only when every entry succeeded.
int ProgressRun::Loop()
{
    const OperationRow* row = FindOperation(m_inputs.operation);
    if (!row)
        return 0;
    const std::vector<CString> entries = m_inputs.operation == kOpUpdateFolders
                                             ? CollectFolders(m_inputs.paths, m_inputs.projectFolder)
                                             : m_inputs.paths;
    // Only a failure under the Stop rule changes this. An empty list answers 1, and so does a
    // commit in which some entries failed.
    int result = 1;
    for (const CString& entry : entries) {
        const int done = RunEntry(entry);
        // With three entries of which the second fails, a commit steps twice and goes through all
        // three, a lock steps three times, and a delete steps once and never reaches the third.
        if (done || row->stepEveryEntry)
            m_sink.Step();
        if (!done && row->failure == Failure::Stop) {
            result = 0;
            break;
        }
    }
    // Added after an early stop as well, so this row marks the end of the output, not success. The
    // result tells the two apart.
    m_sink.AddRow(u"Finished!", RowKind::Finished);
    return result;
}

int ProgressRun::Press(int answer)
{
    // Covers a thread that could not be made. The first press answers 0 and the dialog stays open;
    // the second finds the run finished and closes it with the result still 0.
    if (!m_worker.joinable() && !m_finished && !m_running) {
        // No worker ran: the first press marks the run finished.
        m_finished = true;
        return 0;
    }
    if (!m_finished || m_running)
        return 0;
    // The worker has set its last flag by now, so this wait is short. Cancel skips it and leaves
    // the join to the destructor.
    if (answer == IDOK && m_worker.joinable())
        m_worker.join();
    return answer;
}

int ProgressRun::RunWithoutWindow(const SvnSession& session, const ProgressInputs& inputs)
{
    // A sink that drops everything, so callers without a dialog use the same loop and get only the
    // result.
    struct Quiet : ProgressSink {
        void AddRow(const CString&, RowKind) override {}
        void Step() override {}
        void EnableButtons(bool, bool) override {}
        void SetStatusText(const CString&) override {}
        void Done(int) override {}
    } sink;
    ProgressRun run(session, inputs, sink);
    // Calls the body directly and not through Start, so no thread is made, the call blocks until
    // the last entry is done, and the destructor has nothing to join.
    return run.RunOperation();
}

int ProgressRun::PressOk()
{
    return Press(IDOK);
}

int ProgressRun::PressCancel()
{
    return Press(IDCANCEL);
}

}  // namespace lumvcssvn
