/*
 * Starts programs with fork and exec and talks to them through pipes. A peer's output is read
 * until the ready text turns up, and a thread throws away the rest. A game gets one command line
 * at a time on its standard input, and its answer, one line of JSON, is read before the next is
 * sent. Both classes end and wait for the process before they join the threads that read its
 * pipes, since those read until the far end closes.
 */
#include "support/Processes.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// The longest that one command of a game may take before the game counts as stuck: more than any `wait` or `until`
// that a test asks for.
constexpr auto kAnswerLimit = std::chrono::seconds(180);

// Runs `arguments` with its standard input and output on `input` and `output` (each closed here) and its standard
// error on `log` (or inherited, when it is -1); `fileSizeLimit`, if not 0, caps each file that it writes.
int spawn(const std::vector<std::string>& arguments, int input, int output, int log, std::size_t fileSizeLimit = 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int pid = fork();
    if (pid == 0) {
        // The copies that dup2 makes stay open across exec, while descriptors opened with
        // O_CLOEXEC close there. So a game holds no write end of its own command pipe and can see
        // it end.
        if (input >= 0) dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        if (log >= 0) dup2(log, STDERR_FILENO);
        if (fileSizeLimit > 0) {
            // A write past the limit then fails with EFBIG, rather than ending the program.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        }
        execvp(argv[0], argv.data());
        // Reached only if exec failed. _exit skips the exit handlers and unflushed output copied
        // from the test, and the parent then finds the output pipe at its end.
        _exit(127);
    }
    // If the parent kept the write end, its reads would never find the end of the pipe after the
    // child has died. Closing before the throw covers a failed fork too.
    for (const int end : {input, output, log})
        if (end >= 0) close(end);
    if (pid < 0) throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

int openLog(const Path& log) {
    return log.empty() ? -1 : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

Path ProgramPath(std::string_view name) {
    return AssetFolder().parent_path() / "bin" / name;
}

PeerProcess::PeerProcess(const std::vector<std::string>& arguments, const std::string& ready, const Path& log) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    output_ = pipeEnds[0];
    pid_ = spawn(arguments, -1, pipeEnds[1], openLog(log));

    constexpr auto kStartLimit = std::chrono::seconds(20);
    const auto deadline = Clock::now() + kStartLimit;
    std::string printed;
    while (Clock::now() < deadline) {
        pollfd waiting{output_, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        char buffer[1024];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) break;
        printed.append(buffer, static_cast<std::size_t>(got));
        const auto found = printed.find(ready);
        if (found != std::string::npos) {
            // If the output is "up" and then "port 8000" on the next line, and "port" is wanted,
            // found is 3 and start is 2, so "port 8000" is kept.
            const auto start = printed.rfind('\n', found);
            readyLine_ = printed.substr(start == std::string::npos ? 0 : start + 1);
            readyLine_ = readyLine_.substr(0, readyLine_.find('\n'));
            drain_ = std::thread([output = output_] {
                char ignored[4096];
                while (read(output, ignored, sizeof ignored) > 0) {
                }
            });
            return;
        }
    }
    // The destructor does not run for a constructor that throws, so the process and the pipe are
    // cleared up here.
    stop(SIGTERM);
    throw std::runtime_error(arguments[0] + " did not start: " + printed);
}

PeerProcess::~PeerProcess() {
    stop(SIGTERM);
}

void PeerProcess::Kill() {
    stop(SIGKILL);
}

// Does nothing the second time, so the destructor may follow Kill. The process goes first, which
// closes its end of the pipe and lets the drain thread finish; the descriptor is closed after the
// join, as that thread reads from it.
void PeerProcess::stop(int signal) {
    if (pid_ > 0) {
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (drain_.joinable()) drain_.join();
    if (output_ >= 0) close(output_);
    output_ = -1;
}

GameProcess::GameProcess(const Path& data, const std::vector<std::string>& options,
                         std::optional<std::size_t> fileSizeLimit)
    : data_(data) {
    std::signal(SIGPIPE, SIG_IGN);  // a game that has gone is an answer, not the end of the test
    std::filesystem::create_directories(data);
    std::vector<std::string> arguments{ProgramPath("velmora-drive").string(), "--realtime", "--data", data.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    input_ = commands[1];
    output_ = answers[0];
    int log = openLog(data / "log.txt");
    // The size limit binds regular files but not pipes, so the game logs into a pipe and a thread
    // of this process, where no limit is set, copies it to the file. That thread closes both of
    // its descriptors.
    if (fileSizeLimit) {
        int logEnds[2];
        if (pipe2(logEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        logDrain_ = std::thread([from = logEnds[0], to = log] {
            char block[4096];
            for (ssize_t got; (got = read(from, block, sizeof block)) > 0;) {
                if (write(to, block, static_cast<std::size_t>(got)) != got) break;
            }
            close(from);
            close(to);
        });
        log = logEnds[1];
    }
    pid_ = spawn(arguments, commands[0], answers[1], log, fileSizeLimit.value_or(0));
}

GameProcess::~GameProcess() {
    Kill();
    for (const int end : {input_, output_})
        if (end >= 0) close(end);
    if (logDrain_.joinable()) logDrain_.join();
}

void GameProcess::KillAfter(std::chrono::microseconds delay) {
    if (pid_ <= 0 || killer_.joinable()) return;
    // The deadline is taken before the thread starts, so the time that takes counts towards the
    // delay.
    killer_ = std::thread([this, pid = pid_, deadline = Clock::now() + delay] {
        constexpr auto kCheck = std::chrono::milliseconds(1);
        while (!isKillCalledOff_ && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::min<Clock::duration>(kCheck, deadline - Clock::now()));
        }
        if (!isKillCalledOff_) kill(pid, SIGKILL);  // not yet waited for, so the id is still its own
    });
}

nlohmann::json GameProcess::Play(std::string_view commands) {
    nlohmann::json last = {{"ok", false}, {"error", "no command"}};
    for (std::size_t at = 0; at < commands.size();) {
        // The last line may have no line break: find then gives npos, which min turns into the
        // length of the text.
        const std::size_t end = std::min(commands.find('\n', at), commands.size());
        const std::string line(commands.substr(at, end - at));
        at = end + 1;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string sent = line + "\n";
        if (input_ < 0 || write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
            return {{"ok", false}, {"error", "the game has gone"}};
        last = answer();
        if (last.contains("error")) return last;
    }
    return last;
}

// Takes one line from the output. Bytes that came after its line break stay in read_ for the next
// call.
nlohmann::json GameProcess::answer() {
    const auto deadline = Clock::now() + kAnswerLimit;
    for (std::size_t end; (end = read_.find('\n')) == std::string::npos;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{output_, POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0)
            return {{"ok", false}, {"error", "the game gave no answer"}};
        char buffer[16384];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) return {{"ok", false}, {"error", "the game has gone"}};
        read_.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t end = read_.find('\n');
    // With false as its last argument, parse gives back a discarded value rather than throwing;
    // that is no object, and neither is a bare number.
    nlohmann::json parsed = nlohmann::json::parse(read_.substr(0, end), nullptr, false);
    read_.erase(0, end + 1);
    if (!parsed.is_object()) return {{"ok", false}, {"error", "the game's answer is not JSON"}};
    return parsed;
}

std::optional<nlohmann::json> GameProcess::Until(const std::function<bool(const nlohmann::json&)>& wanted,
                                                 double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // Asks for the state at least once, even when `seconds` is 0.
    do {
        nlohmann::json state = State();
        if (state.contains("error")) return std::nullopt;
        if (wanted(state)) return state;
        Play("wait 0.1");
    } while (Clock::now() < deadline);
    return std::nullopt;
}

void GameProcess::Kill() {
    // The killer is joined before waitpid, because once the game has been waited for, its id may
    // go to another process.
    isKillCalledOff_ = true;
    if (killer_.joinable()) killer_.join();
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

int GameProcess::Quit() {
    isKillCalledOff_ = true;
    if (killer_.joinable()) killer_.join();
    if (pid_ <= 0) return -1;
    // The end of its input tells the game that no more commands come. The exchange leaves -1, so
    // that the destructor does not close the descriptor again and a later Play gives an error.
    close(std::exchange(input_, -1));
    constexpr auto kCloseLimit = std::chrono::seconds(30);
    for (const auto deadline = Clock::now() + kCloseLimit; Clock::now() < deadline;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Kill();
    return -1;
}

std::string GameProcess::Log() const {
    return ReadFile(data_ / "log.txt").value_or("");
}

}  // namespace velmora
