// Kills a file rewrite at every system call it makes and reports what the files look like after
// each kill. The rewrite runs in a forked child traced with ptrace; the child is stopped on entry
// to its k-th system call and killed there, for k = 0, 1, 2, ... until one run finishes on its own.
// A kill at a system call boundary is exactly what a crash or a power cut looks like to a file
// that is only ever replaced by rename, and any rewrite that truncates or edits the target in
// place leaves a torn file at one of these points.
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarnwick::robust {

struct TracedRun {
    bool finished = false;       // the action ran to its end without being killed
    std::vector<long> syscalls;  // numbers of the system calls entered, in order
};

// Runs `action` in a traced child and kills it on entry to system call number `killAt` (counted
// from 0); a negative `killAt` lets it run to the end.
inline TracedRun RunTraced(const std::function<void()>& action, long killAt) {
    TracedRun run;
    const pid_t pid = ::fork();
    if (pid < 0) return run;
    if (pid == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        action();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    bool atEntry = true;
    int passSignal = 0;
    while (true) {
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(passSignal)));
        passSignal = 0;
        if (::waitpid(pid, &status, 0) < 0) return run;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return run;
        }
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            passSignal = WSTOPSIG(status);
            continue;
        }
        if (atEntry) {
            user_regs_struct regs{};
            ::ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
            if (killAt >= 0 && static_cast<long>(run.syscalls.size()) == killAt) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return run;
            }
            run.syscalls.push_back(static_cast<long>(regs.orig_rax));
        }
        atEntry = !atEntry;
    }
}

inline bool IsRename(long nr) { return nr == SYS_rename || nr == SYS_renameat || nr == SYS_renameat2; }
inline bool IsSync(long nr) { return nr == SYS_fsync || nr == SYS_fdatasync; }

// True when every rename is preceded by a flush to disk since the previous rename, so that a
// power cut cannot leave a renamed file whose blocks never reached the disk.
inline bool SyncedBeforeEachRename(const std::vector<long>& syscalls) {
    bool synced = false;
    for (long nr : syscalls) {
        if (IsSync(nr)) synced = true;
        if (IsRename(nr)) {
            if (!synced) return false;
            synced = false;
        }
    }
    return true;
}

inline std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::set<std::string> NamesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Runs `rewrite` of `file` in `dir` once whole, then killed at each of its system calls, each time
// starting from `old` (no file when empty). Every kill must leave the complete old or the complete
// new content; a rename must follow a flush; and after the kills one more whole run must leave the
// new file and no other new name in `dir`. Returns the new content.
inline std::optional<std::string> ExpectOldOrNewAtEveryStep(const std::filesystem::path& dir, const std::string& file,
                                                            const std::optional<std::string>& old,
                                                            const std::function<void()>& rewrite) {
    namespace fs = std::filesystem;
    const fs::path target = dir / file;
    const auto putOld = [&] {
        if (old) WriteWhole(target, *old);
        else fs::remove(target);
    };
    putOld();
    const std::set<std::string> before = NamesIn(dir);
    const TracedRun full = RunTraced(rewrite, -1);
    EXPECT_TRUE(full.finished);
    const std::optional<std::string> fresh = ReadWhole(target);
    EXPECT_TRUE(fresh.has_value());
    EXPECT_NE(fresh, old) << "the rewrite must change the file for the check to mean anything";
    EXPECT_TRUE(SyncedBeforeEachRename(full.syscalls)) << "a file is renamed into place before it is flushed";

    bool sawOld = false, sawNew = false;
    for (long k = 0; k < static_cast<long>(full.syscalls.size()); ++k) {
        putOld();
        const TracedRun cut = RunTraced(rewrite, k);
        const std::optional<std::string> now = ReadWhole(target);
        if (cut.finished) {  // this run made fewer system calls than the first one
            EXPECT_EQ(now, fresh);
            break;
        }
        if (now == old) sawOld = true;
        else if (now == fresh) sawNew = true;
        else ADD_FAILURE() << "torn " << file << " after a kill at system call " << k << " of "
                           << full.syscalls.size() << ":\n" << now.value_or("<missing>");
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);

    // Whatever the kills left behind, one more whole rewrite gives the new file and nothing else.
    putOld();
    EXPECT_TRUE(RunTraced(rewrite, -1).finished);
    EXPECT_EQ(ReadWhole(target), fresh);
    std::set<std::string> after = before;
    after.insert(file);
    EXPECT_EQ(NamesIn(dir), after) << "a finished rewrite left a file behind";
    return fresh;
}

}  // namespace tarnwick::robust
