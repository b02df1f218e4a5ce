<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Main</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
</TS>
