/* Three page-aligned sections that elf_to_pe.py copies as they are, and the relocations. */
ENTRY(ImageStart)

PHDRS {
  text PT_LOAD FLAGS(5);
  rodata PT_LOAD FLAGS(4);
  data PT_LOAD FLAGS(6);
  dynamic PT_DYNAMIC;
}

SECTIONS {
  . = 0x1000;
  .text : { *(.text .text.* .plt .plt.* .iplt) } :text

  . = ALIGN(0x1000);
  .rodata : { *(.rodata .rodata.*) } :rodata

  . = ALIGN(0x1000);
  .data : {
    QUAD(0) /* Makes this a section with contents even where there is only .bss. */
    constructors_begin = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    constructors_end = .;
    *(.data .data.* .got .got.plt .bss .bss.* COMMON)
  } :data

  . = ALIGN(0x1000);
  .dynamic : { *(.dynamic) } :data :dynamic
  .rela.dyn : { *(.rela.*) } :data

  /DISCARD/ : { *(.eh_frame .eh_frame_hdr .note.* .comment .interp .fini_array) }
}
