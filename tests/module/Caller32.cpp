// Calls the exports as a 32-bit host does: it sets the registers and the stack itself, trusting no declaration.
#include "module/entry/UCrearPrograma.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

extern std::u16string Recorded;

using Word = std::uint32_t;

// Invoke() reads these members by offset, from Function at 0 to LeftOnStack at 24, so their order
// and size are fixed.
struct Frame {
    Word Function, Eax, Edx, Ecx;
    const Word* Pushed;
    Word Count;
    Word LeftOnStack;
};

extern "C" Word Invoke(Frame* frame);
// Four saved registers and the return address put the argument at 20(%esp). The room for the
// pushes is subtracted, the stack rounded down to 16 and the room added back, so the last push
// ends on the boundary. %edi keeps the stack pointer from before the pushes: if a callee left 5
// words in place, the difference would be 20. %ebp then restores the stack whatever was left.
asm(R"(
    .text
Invoke:
    push %ebp; push %ebx; push %esi; push %edi
    mov 20(%esp), %ebx
    mov %esp, %ebp
    mov 20(%ebx), %ecx
    lea (,%ecx,4), %eax         # the stack is to be aligned once everything is pushed
    sub %eax, %esp; and $-16, %esp; add %eax, %esp
    mov %esp, %edi
    mov 16(%ebx), %esi
    jecxz 2f
1:  pushl (%esi); add $4, %esi; loop 1b
2:  mov 4(%ebx), %eax; mov 8(%ebx), %edx; mov 12(%ebx), %ecx
    call *(%ebx)
    sub %esp, %edi
    mov %edi, 24(%ebx)
    mov %ebp, %esp
    pop %edi; pop %esi; pop %ebx; pop %ebp
    ret
)");

namespace {

int g_passed = 0;
int g_failed = 0;

#define CHECK(condition) ((condition) ? ++g_passed : (std::printf("line %d: %s\n", __LINE__, #condition), ++g_failed))

Word At(auto* pointer)
{
    return reinterpret_cast<Word>(pointer);
}

/// `pushed` goes onto the stack from first to last.
Word Call(auto* function, std::array<Word, 3> registers, std::vector<Word> pushed = {})
{
    // The registers come in the order eax, edx, ecx. LeftOnStack is 0 only if the function popped
    // its own arguments.
    Frame frame{At(function), registers[0], registers[1], registers[2], pushed.data(), pushed.size(), 0};
    const Word result = Invoke(&frame);
    CHECK(frame.LeftOnStack == 0);
    return result;
}

void Loads()
{
    using namespace std::string_literals;
    std::vector<Word> wide;
    for (const std::u16string& text : {u"proto"s, u"alias"s, u"srv"s, u"usu"s, u"a\0ñ"s, u"emp"s, u"hpv"s})
        wide.push_back(At(SysAllocStringLen(text.data(), text.size())));
    // Three parameters travel in registers and the rest are pushed in order. The null at the end
    // is recorded as empty, and the text with a NUL inside must arrive whole.
    CHECK(Call(VOpLoadDll, {77, wide[0], wide[1]}, {wide[2], wide[3], wide[4], wide[5], wide[6], 0}) == 0xCAFE0001);
    CHECK(Recorded == u"proto|alias|srv|usu|a\0ñ|emp|hpv||"s);
    for (const Word text : wide)
        SysFreeString(reinterpret_cast<BSTR>(text));

    // Here everything goes on the stack, last parameter first, so 77 ends on top and '2' is the
    // first text recorded.
    CHECK(Call(VOpLoadDllW, {}, {At(u"9"), At(u"8"), At(u"7"), 0, At(u"5"), At(u"4"), At(u"3"), At(u"2"), 77}) ==
          0xCAFE0001);
    CHECK(Recorded == u"2|3|4|5||7|8|9|");
    Call(VOpUnLoadDll, {});
    CHECK(Recorded == u"unload");
}

void Resizes()
{
    Call(CambiarAltura, {'h', 1, 2});
    CHECK(Recorded == u"h");
    Call(CambiarTamano, {'w', 'h', 2});
    CHECK(Recorded == u"wh");

    // Twelve bytes of header stand directly before the characters that the passed pointer leads
    // to. Both reference counts, 1 and -1, must be unchanged after the call.
    struct {
        std::uint16_t CodePage = 1200, CharacterSize = 2;
        std::int32_t References, Length;
        char16_t Text[5];
    } counted{.References = 1, .Length = 3, .Text = u"908"}, constant{.References = -1, .Length = 2, .Text = u"764"};
    Call(CambiarTamanoW, {}, {At(constant.Text), At(counted.Text)});
    CHECK(Recorded == u"908#276#-");
    CHECK(counted.References == 1 && constant.References == -1);
    Call(CambiarTamanoW, {}, {0, 0});
    CHECK(Recorded == u"#-#-");
}

void Identifies(auto* copying, auto* lending, const std::u16string& expected)
{
    BSTR copy = SysAllocStringLen(u"earlier", 7);
    Call(copying, {At(&copy), 1, 2});
    // The export must replace the earlier text. The word before a BSTR's characters holds its
    // length in bytes, so 19 characters give 38.
    CHECK(copy == expected && reinterpret_cast<Word*>(copy)[-1] == 2 * expected.size());
    SysFreeString(copy);

    const char16_t* first = nullptr;
    const char16_t* second = nullptr;
    Call(lending, {}, {At(&first)});
    // A lent text is not freed here, and asking twice must give the same pointer.
    Call(lending, {}, {At(&second)});
    CHECK(first == expected && first == second);
}

} // namespace

int main()
{
    Loads();
    Resizes();
    Identifies(getServerGuidNet, getServerGuidNetW, u"{9DB6181F-6F7C-4FA1-8D6E-845BFAA97683}");
    Identifies(getServerNameNet, getServerNameNetW, u"VNmTulqaBD.VNmTulqa");
    Identifies(getServerPublicT, getServerPublicTW, u"3b7e51d0a4c82f96");
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}
