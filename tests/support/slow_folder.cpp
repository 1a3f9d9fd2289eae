/* A folder whose metadata calls are slow, as on a network share that is
 * slow or whose server stopped answering: loaded into a program with
 * LD_PRELOAD, it makes every stat, lstat, fstat, fstatat, statx, access and
 * open of a path under a folder wait before it is done.
 *
 *   SLOW_FOLDER=/path      the folder (its own name and everything below)
 *   SLOW_FOLDER_SWITCH=F   a file outside it holding the wait in
 *                          milliseconds; no file (or 0): no wait
 *   SLOW_FOLDER_LOG=F      each wait appends "<thread id> <main|other>
 *                          <call> <path> <wait in ms>" when it begins
 *
 * Calls on a file descriptor count by the path the descriptor was opened
 * with. What the switch and the log need goes through raw system calls, so
 * nothing here waits on itself. */
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static long waitMs(void)
{
    const char *sw = getenv("SLOW_FOLDER_SWITCH");
    if (!sw)
        return 0;
    int fd = int(syscall(SYS_openat, AT_FDCWD, sw, O_RDONLY | O_CLOEXEC));
    if (fd < 0)
        return 0;
    char buf[32] = {0};
    long n = syscall(SYS_read, fd, buf, sizeof buf - 1);
    syscall(SYS_close, fd);
    return n > 0 ? atol(buf) : 0;
}

static int under(const char *path)
{
    const char *dir = getenv("SLOW_FOLDER");
    if (!dir || !*dir || !path)
        return 0;
    size_t n = strlen(dir);
    return strncmp(path, dir, n) == 0 && (path[n] == '\0' || path[n] == '/');
}

/* The path of `name` relative to `dirfd` (AT_FDCWD, a folder's descriptor,
 * or with an empty name the descriptor itself). */
static void pathOf(int dirfd, const char *name, char *out, size_t size)
{
    out[0] = '\0';
    if (name && name[0] == '/') {
        snprintf(out, size, "%s", name);
        return;
    }
    char base[PATH_MAX] = {0};
    if (dirfd == AT_FDCWD) {
        if (syscall(SYS_getcwd, base, sizeof base) < 0)
            return;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        long n = syscall(SYS_readlinkat, AT_FDCWD, link, base, sizeof base - 1);
        if (n <= 0)
            return;
        base[n] = '\0';
    }
    if (name && *name)
        snprintf(out, size, "%s/%s", base, name);
    else
        snprintf(out, size, "%s", base);
}

static void slowDown(const char *call, int dirfd, const char *name)
{
    char path[PATH_MAX];
    pathOf(dirfd, name, path, sizeof path);
    if (!under(path))
        return;
    long ms = waitMs();
    if (ms <= 0)
        return;
    const char *log = getenv("SLOW_FOLDER_LOG");
    if (log) {
        int fd = int(syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
        if (fd >= 0) {
            char line[PATH_MAX + 128];
            long tid = syscall(SYS_gettid);
            int len = snprintf(line, sizeof line, "%ld %s %s %s %ld\n", tid, tid == getpid() ? "main" : "other", call,
                               path, ms);
            syscall(SYS_write, fd, line, (size_t)len);
            syscall(SYS_close, fd);
        }
    }
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

extern "C" {

#define REAL(name) static auto *real = reinterpret_cast<decltype(&::name)>(dlsym(RTLD_NEXT, #name))

int stat(const char *p, struct stat *b) { REAL(stat); slowDown("stat", AT_FDCWD, p); return real(p, b); }
int stat64(const char *p, struct stat64 *b) { REAL(stat64); slowDown("stat", AT_FDCWD, p); return real(p, b); }
int lstat(const char *p, struct stat *b) { REAL(lstat); slowDown("lstat", AT_FDCWD, p); return real(p, b); }
int lstat64(const char *p, struct stat64 *b) { REAL(lstat64); slowDown("lstat", AT_FDCWD, p); return real(p, b); }
int fstat(int fd, struct stat *b) { REAL(fstat); slowDown("fstat", fd, ""); return real(fd, b); }
int fstat64(int fd, struct stat64 *b) { REAL(fstat64); slowDown("fstat", fd, ""); return real(fd, b); }
int fstatat(int d, const char *p, struct stat *b, int f) { REAL(fstatat); slowDown("fstatat", d, p); return real(d, p, b, f); }
int fstatat64(int d, const char *p, struct stat64 *b, int f) { REAL(fstatat64); slowDown("fstatat", d, p); return real(d, p, b, f); }
int statx(int d, const char *p, int f, unsigned m, struct statx *b) { REAL(statx); slowDown("statx", d, p); return real(d, p, f, m, b); }
int access(const char *p, int m) { REAL(access); slowDown("access", AT_FDCWD, p); return real(p, m); }
int faccessat(int d, const char *p, int m, int f) { REAL(faccessat); slowDown("faccessat", d, p); return real(d, p, m, f); }

#define OPEN_MODE(flags) mode_t mode = 0; if ((flags) & (O_CREAT | O_TMPFILE)) { va_list ap; va_start(ap, flags); mode = va_arg(ap, mode_t); va_end(ap); }
int open(const char *p, int flags, ...) { OPEN_MODE(flags); REAL(open); slowDown("open", AT_FDCWD, p); return real(p, flags, mode); }
int open64(const char *p, int flags, ...) { OPEN_MODE(flags); REAL(open64); slowDown("open", AT_FDCWD, p); return real(p, flags, mode); }
int openat(int d, const char *p, int flags, ...) { OPEN_MODE(flags); REAL(openat); slowDown("openat", d, p); return real(d, p, flags, mode); }
int openat64(int d, const char *p, int flags, ...) { OPEN_MODE(flags); REAL(openat64); slowDown("openat", d, p); return real(d, p, flags, mode); }

} // extern "C"
