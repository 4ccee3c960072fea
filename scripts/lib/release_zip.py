"""Writes a zip whose bytes depend on its files' contents alone, and SHA256SUMS beside it.

usage: release_zip.py OUT.zip FOLDER FILE...

The files go into the folder FOLDER of the zip, in the order given, compressed, each with the time
SOURCE_DATE_EPOCH (seconds since 1970, UTC; a zip cannot hold a time before 1980) and the same attributes,
whatever the files' own times and permissions.
"""

import hashlib
import os
import sys
import time
import zipfile

ZIP_EPOCH = (1980, 1, 1, 0, 0, 0)
ARCHIVE_ATTRIBUTE = 0x20  # what Windows gives a file it has written


def entry_time():
    try:
        seconds = int(os.environ["SOURCE_DATE_EPOCH"])
    except (KeyError, ValueError):
        sys.exit("release_zip.py: set SOURCE_DATE_EPOCH to the commit's time (git log -1 --format=%ct)")
    return max(ZIP_EPOCH, time.gmtime(seconds)[:6])


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip())
    out, folder, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    when = entry_time()
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with zipfile.ZipFile(out, "w") as archive:
        for path in files:
            info = zipfile.ZipInfo(folder + "/" + os.path.basename(path), date_time=when)
            info.create_system = 0  # MS-DOS attributes, as Windows' own zips have
            info.external_attr = ARCHIVE_ATTRIBUTE
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    with open(out, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    with open(os.path.join(os.path.dirname(out), "SHA256SUMS"), "w", newline="\n") as f:
        f.write("%s  %s\n" % (digest, os.path.basename(out)))


if __name__ == "__main__":
    main()
