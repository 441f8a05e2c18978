#include "PaintJob.h"

#include <cctype>
#include <cstdlib>

#include "Noise.h"

namespace {

std::string Lower(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ShortName(const std::string& name)
{
    const size_t slash = name.find_last_of('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return base.substr(0, base.find('.'));
}

std::string Stem(const std::string& name)
{
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    while (end > 0 && name[end - 1] == '_')
        --end;
    return end == 0 ? name : name.substr(0, end);
}

} // namespace

int PaintJob::Variant() const
{
    // A lone picture's own number counts; a frame's number does not.
    const std::string& text = frames > 1 ? stem : name;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            return std::atoi(text.c_str() + i);
    return 0;
}

bool PaintJob::HasWord(const char* word) const
{
    // A word that starts with a mark ("_back") carries its own boundary.
    if (!std::isalpha(static_cast<unsigned char>(word[0])))
        return Has(word);
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1])))
            return true;
    return false;
}

PaintJob PaintJob::For(const Manifest::PictureRow& row, int frame, int frames)
{
    PaintJob job;
    job.name = Lower(ShortName(row.name));
    job.stem = Stem(job.name);
    job.width = row.width;
    job.height = row.height;
    job.family = row.family;
    job.look = row.look;
    job.alpha = row.alpha;
    job.frame = frame;
    job.frames = frames > 0 ? frames : 1;
    job.world = WorldOf(job.name);
    // Frames of one animation share their details; lone pictures each get
    // their own, so "smoke1" and "smoke2" differ.
    job.seed = Noise::Hash(job.frames > 1 ? job.stem : job.name);
    return job;
}
