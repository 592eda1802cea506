// An output written beside its final name and moved there only on success,
// so OUT is either untouched or complete. Until commit(), destroying the
// object removes the temporary file.
#pragma once

#include <string>

class PendingFile {
public:
    // Refuses an existing `target` unless `overwrite`, before anything is
    // written.
    PendingFile(const std::string& target, bool overwrite);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int descriptor() const { return fd_; }
    // The temporary file's name, for a writer that opens the file itself.
    const std::string& temporaryPath() const { return temporary_; }
    void writeAll(const void* data, std::size_t size);

    // Closes the temporary file and moves it to the target.
    void commit();

private:
    std::string target_;
    std::string temporary_;
    bool overwrite_;
    int fd_ = -1;
    bool committed_ = false;
};
