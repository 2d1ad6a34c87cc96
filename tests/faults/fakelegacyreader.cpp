// A stand-in for the reader of old Access-format files that misbehaves in the way its
// environment's RR_FAKE_READER names, as the real reader could on a damaged file: it crashes,
// hangs, loops, or writes what the program does not expect. It never reads the file.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

void put(const std::string &text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

std::string rows(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "row =1 =" + std::to_string(i) + " =" + std::to_string(i + 1) + " =4\n";
    return text;
}

// Sends one row after another and never ends.
[[noreturn]] void rowsWithoutEnd()
{
    for (;;)
        put(rows(1));
}

} // namespace

int main()
{
    const char *mode = std::getenv("RR_FAKE_READER");
    const std::string how = mode ? mode : "";
    if (how == "crash") {
        put("table 6\n" + rows(2));
        std::raise(SIGSEGV);
    } else if (how == "hang") {
        put("table 6\n" + rows(2));
        for (;;)
            ::pause();
    } else if (how == "endless rows") {
        put("table 6\n");
        rowsWithoutEnd();
    } else if (how == "announces every system's rows") {
        // As many rows as every system from 1 to 998 holds together, coming without end.
        put("table 165917500\n");
        rowsWithoutEnd();
    } else if (how == "announces more rows than every system holds") {
        put("table 165917501\n");
        rowsWithoutEnd();
    } else if (how == "announces four billion rows") {
        put("table 4000000000\n");
        rowsWithoutEnd();
    } else if (how == "endless line") {
        put("table 6\n");
        for (;;)
            put(std::string(4096, 'x'));
    } else if (how == "garbage") {
        put("table 6\nrow 1 1 4 4\nend\n");
    } else if (how == "more rows than counted") {
        put("table 1\n" + rows(2) + "end\n");
    } else if (how == "fewer rows than counted") {
        put("table 3\n" + rows(2) + "end\n");
    } else if (how == "cut off") {
        put("table 6\n" + rows(3));
    } else if (how == "no line end") {
        put("table 6");
    } else if (how == "silent") {
    } else if (how == "bad exit after the end") {
        put("table 2\n" + rows(2) + "end\n");
        return 3;
    } else if (how == "more after the end") {
        put("table 2\n" + rows(2) + "end\n" + rows(1));
    } else if (how == "well") {
        put("table 2\n" + rows(2) + "end\n");
    } else {
        std::fputs("RR_FAKE_READER names no known way to misbehave\n", stderr);
        return 2;
    }
    return 0;
}
