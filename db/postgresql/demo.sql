-- Kestra WMS - Cross Docking
-- Demo data set. Load it right after schema.sql into an empty database.
--
-- Workstation: the conference window opens only on a registered workstation, found
-- by computer name or IP address in tbEstacao.nmEstacao. After loading this file the
-- admin tool registers the machine that seeds the database as the demo workstation
-- with one bound statement, :pNmEstacao being the computer name of that machine:
--     update tbEstacao set nmEstacao = :pNmEstacao where nmEstacao = 'ESTACAO-DEMO'
-- ESTACAO-DEMO-2 keeps its name: it is the second workstation, with clients of its own.
--
-- Users (code, plain password): 1 Supervisor Demo 4321 (every right of module 9),
-- 2 Operador Demo 1234 (no functions 33, 34, 42, 43, 58, 59), 3 Operador Inativo 3333
-- (inactive), 4 Operador Novo 123 (still on the default password 123),
-- 5 Retaguarda Demo 5555 (no module 9), 6 Conferente Extra 6666 (module 9 and
-- functions 57 and 42 granted to the user only). Passwords are stored scrambled.
--
-- Dates are fixed: the current separation round is dated 2026-03-02.

-- ===================================================================================
-- Modules, functions, profiles and users
-- ===================================================================================

insert into tbModulo (cdModulo, nmModulo, Versao) values (1, 'Kestra WMS - Retaguarda', '4.11.38.1');
insert into tbModulo (cdModulo, nmModulo, Versao) values (9, 'Kestra WMS - Cross Docking', '4.11.38.1');

insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (11, 'Configurar Estação', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (29, 'Cargas', 1);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (30, 'Volumes de Saída', 1);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (33, 'Cancelar Volume', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (34, 'Cancelar Saída', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (42, 'Informar Quantidade na Conferência', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (43, 'Finalizar Separação abaixo da Eficiência Mínima', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (57, 'Conferir Saída - Cross Docking', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (58, 'Excluir Saída', 0);
insert into tbFuncao (cdFuncao, nmFuncao, Historico) values (59, 'Fechar Volume sem Caixa', 0);

-- Profile 0 exists but is never listed by searches
insert into tbUsuarioPerfil (cdPerfil, nmPerfil) values (0, 'Sem Perfil');
insert into tbUsuarioPerfil (cdPerfil, nmPerfil) values (1, 'Supervisor Cross Docking');
insert into tbUsuarioPerfil (cdPerfil, nmPerfil) values (2, 'Operador Cross Docking');
insert into tbUsuarioPerfil (cdPerfil, nmPerfil) values (3, 'Retaguarda');

insert into tbUsuarioPerfilModulo (cdPerfil, cdModulo) values (1, 9);
insert into tbUsuarioPerfilModulo (cdPerfil, cdModulo) values (2, 9);
insert into tbUsuarioPerfilModulo (cdPerfil, cdModulo) values (3, 1);

insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 11);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 29);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 30);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 33);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 34);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 42);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 43);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 57);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 58);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (1, 59);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (2, 11);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (2, 30);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (2, 57);
insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (3, 29);

-- Senha holds the password as every module of the WMS stores it: its
-- Windows-1252 bytes scrambled with the default key of the program,
-- k3str4wms2026ah, whose bytes combine to 0x7F (plain 4321, 1234, 3333, 123,
-- 5555, 6666). Digits scramble into ASCII letters, so the text of the literal
-- is the stored bytes on every engine.
insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) values (1, 1, 'Supervisor Demo', 'KLMN', 1);
insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) values (2, 2, 'Operador Demo', 'NMLK', 1);
insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) values (3, 2, 'Operador Inativo', 'LLLL', 2);
insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) values (4, 2, 'Operador Novo', 'NML', 1);
insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) values (5, 3, 'Retaguarda Demo', 'JJJJ', 1);
insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) values (6, 3, 'Conferente Extra', 'IIII', 1);

-- User 6 enters module 9 and confers by hand through rights of his own only
insert into tbUsuarioModulo (cdUsuario, cdModulo) values (6, 9);
insert into tbUsuarioFuncao (cdUsuario, cdFuncao) values (6, 57);
insert into tbUsuarioFuncao (cdUsuario, cdFuncao) values (6, 42);

-- ===================================================================================
-- System parameters
-- ===================================================================================

insert into tbParametro (cdParametro, nmParametro, vlParametro) values (1, 'crsConferirSeparacao', '0');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (2, 'saiEficienciaMinima', '80');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (3, 'saiTipoIdentificacaoVolume', 'Etiqueta');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (4, 'saiExibirDadosCliente', '1');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (5, 'IdentCD', 'CD KESTRA 01');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (6, 'endMascaraPicking', 'L.00.00.00;0;_');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (7, 'endMascaraPallet', 'L.00.000.00;0;_');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (8, 'saiBuscarAreaEspera', '0');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (9, 'saiDesconsiderarReposicao', '0');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (10, 'saiTipoSeparacao', '1');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (11, 'saiIndicadorSeparacaoMeta', '95');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (12, 'saiIndicadorSeparacaoAceitavel', '85');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (13, 'saiIndicadoresProdutividadeMeta', '600');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (14, 'saiIndicadoresProdutividadeAceitavel', '450');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (15, 'IndSepUnHora', '500');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (16, 'IndSepUnErro', '1');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (17, 'entValidadeMinimaPadrao', '60');
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (18, 'saiValidadeMinimaPadrao', '30');
-- Mail-server password, stored scrambled (plain 2468)
insert into tbParametro (cdParametro, nmParametro, vlParametro) values (19, 'intSMTPSenha', 'MKIG');

insert into tbParametroIntegracaoEmail (nmEmail) values ('integracao@kestra-demo.com.br');

-- ===================================================================================
-- Carriers, drivers, trucks, box types, routes and clients
-- ===================================================================================

insert into tbTransportadora (cdTransportadora, cdTransportadoraStatus, nmTransportadora) values (1, 1, 'Transportes Kestra');
insert into tbTransportadora (cdTransportadora, cdTransportadoraStatus, nmTransportadora) values (2, 1, 'Logística Litoral');

insert into tbTransportadoraMotorista (cdMotorista, cdMotoristaStatus, cdTransportadora, nmMotorista, CPF) values (1, 1, 1, 'João da Silva', '52998224725');
insert into tbTransportadoraMotorista (cdMotorista, cdMotoristaStatus, cdTransportadora, nmMotorista, CPF) values (2, 1, 2, 'Maria Souza', '11144477735');
insert into tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) values (1, '(11) 99999-0001', 'Celular');
insert into tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) values (2, '(13) 98888-0002', 'Celular');

-- Trucks: centimetres, cm3 and grams
insert into tbTransportadoraCaminhao (cdCaminhao, cdCaminhaoStatus, cdTransportadora, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade) values (1, 1, 1, 'VUC 01', 'ABC1D23', 220, 200, 400, 17600000, 80, 3000000);
insert into tbTransportadoraCaminhao (cdCaminhao, cdCaminhaoStatus, cdTransportadora, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade) values (2, 1, 2, 'Toco 02', 'XYZ9E87', 250, 240, 700, 42000000, 85, 6000000);

-- Box types: 0 closed package (in the schema), 1 tracked, 2 not tracked, 3 tracked
-- but inactive (all its boxes withdrawn)
insert into tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear) values (1, 1, 'Caixa Plástica Retornável', 30, 40, 60, 72000, 90, 1500, 25000, 2, 45.90, 1);
insert into tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear) values (2, 1, 'Caixa de Papelão', 30, 30, 40, 36000, 85, 300, 15000, 0, 3.50, 0);
insert into tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear) values (3, 2, 'Caixa Plástica Modelo Antigo', 25, 35, 50, 43750, 90, 1200, 20000, 1, 30.00, 1);

insert into tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) values (1, 'Danificada');
insert into tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) values (2, 'Extraviada');
insert into tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) values (3, 'Descartada');

-- Returnable boxes, one in each status
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9001, 1, 1, null);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9002, 1, 1, null);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9003, 1, 1, null);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9004, 1, 2, null);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9005, 1, 3, null);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9006, 1, 4, 1);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9007, 1, 5, null);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9301, 3, 4, 2);
insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values (9302, 3, 4, 3);

insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) values (1, 'Rota Centro', 1, 1, 1, 1);
insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) values (2, 'Rota Sul', 1, 2, 2, 2);
insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) values (3, 'Rota Litoral', 2, 1, 2, 2);

insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (101, 'Loja Centro', 1, 1);
insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (102, 'Loja Shopping Norte', 1, 2);
insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (103, 'Loja Bairro Sul', 2, 1);
insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (104, 'Loja Aeroporto', 2, 2);
insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (105, 'Loja Praia', 3, 1);
insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (106, 'Loja Interior', 3, 2);
insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (107, 'Loja Sem Rota', null, 0);

-- ===================================================================================
-- Workstations and their clients (colours are Windows RGB values, red in the low byte)
-- ===================================================================================

insert into tbEstacao (cdEstacao, nrEstacao, nmEstacao) values (1, '01', 'ESTACAO-DEMO');
insert into tbEstacao (cdEstacao, nrEstacao, nmEstacao) values (2, '02', 'ESTACAO-DEMO-2');

-- Light blue, light green and light salmon at workstation 1
insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (1, 101, 15128749);
insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (1, 102, 9498256);
insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (1, 103, 8036607);
-- Khaki and plum at workstation 2. Clients 106 and 107 belong to no workstation.
insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (2, 104, 9234160);
insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (2, 105, 14524637);

-- ===================================================================================
-- Storage addresses: streets, sectors (through the older Tipo table) and addresses
-- (through the older Endereco table; the WMS rows and their codes follow by trigger)
-- ===================================================================================

insert into tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) values (1, 'Rua A');
insert into tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) values (2, 'Rua B');
insert into tbEnderecoRua (cdEnderecoRua, nmEnderecoRua) values (99, 'Área de Espera');

insert into Tipo (Cod_Tipo, Descricao, Tipo_Rep) values (1, 'Mercearia', 'S');
insert into Tipo (Cod_Tipo, Descricao, Tipo_Rep) values (2, 'Limpeza', 'S');
insert into Tipo (Cod_Tipo, Descricao, Tipo_Rep) values (3, 'Pulmão', 'N');
insert into Tipo (Cod_Tipo, Descricao, Tipo_Rep) values (99, 'Área de Espera', 'N');
update tbEnderecoSetor set SeparacaoConf = 1 where cdEnderecoSetor = 1;
update tbEnderecoSetor set cdProdutoControle = 1, ExigirLote = 1, SeparacaoConf = 1 where cdEnderecoSetor = 2;

-- Addresses are stored as digits: the first two digits are the street letter (01 = A)
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('01010101', 1, 1, 1, '00', '00');
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('01010102', 1, 1, 1, '00', '00');
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('01010201', 1, 1, 1, '00', '00');
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('02010101', 2, 1, 2, '00', '00');
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('010100101', 3, 1, 1, '00', '00');
-- The waiting area pseudo-address
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('99999999', 99, 1, 99, '00', '00');
update tbEndereco set Volume = 72000 where cdEnderecoTipo = 1;
update tbEndereco set Volume = 1728000 where cdEnderecoTipo = 2 and nmEndereco <> '99999999';
-- One blocked picking address
update tbEndereco set Status = 1 where nmEndereco = '01010201';
-- Two free picking addresses on street B, without product or stock: one in sector 1
-- whose status was never recorded (NULL, read as free), one in sector 2
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('03010101', 1, 1, 2, '00', '00');
insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) values ('03010102', 2, 1, 2, '00', '00');
update tbEndereco set Status = null where nmEndereco = '03010101';

-- ===================================================================================
-- Manufacturers, suppliers, products, barcodes and lots
-- ===================================================================================

insert into tbFabricante (cdFabricante, nmFabricante) values (1, 'Alimentos Bom Grão');
insert into tbFabricante (cdFabricante, nmFabricante) values (2, 'Limpeza Brilho');
insert into tbFabricante (cdFabricante, nmFabricante) values (3, 'Laticínios Serra');

insert into tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) values (1, 'Distribuidora Central', 60);
insert into tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) values (2, 'Atacado Litoral', null);

-- Embalagem is the number of units in a closed package; measurements are per unit
insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante) values (1001, 'Arroz Tipo 1 5kg', 6, 30, 20, 8, 4800, 5000, 0, 60, 600, 60, 30, null, 1, 1);
insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante) values (1002, 'Feijão Carioca 1kg', 12, 20, 12, 5, 1200, 1000, 0, 120, 1200, 60, 30, null, 1, 1);
insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante) values (1003, 'Café Torrado e Moído 500g', 1, 18, 10, 6, 1080, 500, 0, 20, 200, 90, 45, null, 0, 1);
insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante) values (1004, 'Detergente Líquido 500ml', 12, 22, 7, 5, 770, 540, 1, 48, 480, 120, 60, null, 1, 2);
insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante) values (1005, 'Azeite Extra Virgem 500ml', 6, 25, 6, 6, 900, 520, 1, 12, 120, 180, 90, null, 1, 1);
insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante) values (1006, 'Leite Integral 1L', 12, 20, 9, 6, 1080, 1030, 1, 96, 960, 30, 15, null, 1, 3);
-- Picking addresses of three products (codes generated with the addresses)
update tbProduto set cdEndereco = (select cdEndereco from tbEndereco where nmEndereco = '01010101') where cdProduto = 1001;
update tbProduto set cdEndereco = (select cdEndereco from tbEndereco where nmEndereco = '01010102') where cdProduto = 1002;
update tbProduto set cdEndereco = (select cdEndereco from tbEndereco where nmEndereco = '02010101') where cdProduto = 1004;

-- Main barcodes (Principal 1, one unit) and case barcodes (a whole package per scan).
-- The main barcode of 1002 has a leading zero. Product 1006 has no barcode.
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (1, 1001, '7891000100103', 1, 1);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (2, 1001, '17891000100100', 0, 6);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (3, 1002, '07896004000015', 1, 1);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (4, 1002, '27896004000019', 0, 12);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (5, 1003, '7894900010015', 1, 1);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (6, 1004, '7891024134702', 1, 1);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (7, 1004, '17891024134709', 0, 12);
insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (8, 1005, '7896036090244', 1, 1);

-- Lots. Lot 2 expires before lot 1, so it is consumed first. Lot 8 has no stock.
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (1, 1001, 'AR2601', '2026-01-10 00:00:00.000', '2027-01-10 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (2, 1001, 'AR2602', '2026-02-15 00:00:00.000', '2026-12-15 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (3, 1002, 'FE2601', '2026-01-20 00:00:00.000', '2026-09-30 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (4, 1003, 'CF2603', '2026-03-01 00:00:00.000', '2026-08-31 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (5, 1004, 'DT2604', '2026-01-05 00:00:00.000', '2027-04-30 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (6, 1004, 'DT2605', '2026-01-02 00:00:00.000', '2026-11-30 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (7, 1006, 'LT2606', '2026-02-20 00:00:00.000', '2026-07-15 00:00:00.000');
insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) values (8, 1005, 'AZ2601', '2026-01-15 00:00:00.000', '2027-06-30 00:00:00.000');

insert into tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) values (1, 'Avaria');
insert into tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) values (2, 'Vencido');
insert into tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) values (1001, 'Devolução ao Fornecedor');

-- ===================================================================================
-- Stock
-- ===================================================================================

-- Cross-docking stock. It still holds the units of the closed volumes 4, 11 and 12,
-- which reserve them (see the reservations below).
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (1, 120);
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (2, 30);
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (3, 240);
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (4, 60);
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (5, 36);
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (6, 24);
insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (7, 96);

insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (3, 24, '2026-03-01 06:30:00.000');
insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (6, 12, '2026-03-01 06:30:00.000');

insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote) values (1, 6, 2);

-- Shipping stock: the units of volume 15
insert into tbEstoqueExpedicao (cdLote, qtLote) values (7, 12);

insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) select cdEndereco, 1, 60, '2026-02-10 08:00:00.000' from tbEndereco where nmEndereco = '01010101';
insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) select cdEndereco, 3, 48, '2026-02-10 08:00:00.000' from tbEndereco where nmEndereco = '01010102';
insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) select cdEndereco, 5, 24, '2026-02-10 08:00:00.000' from tbEndereco where nmEndereco = '02010101';
insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) select cdEndereco, 1, 240, '2026-02-10 08:00:00.000' from tbEndereco where nmEndereco = '010100101';

-- The same address stock in the older system
insert into PRODUTO (COD_PROD, DESCRICAO) values (1001, 'Arroz Tipo 1 5kg');
insert into PRODUTO (COD_PROD, DESCRICAO) values (1002, 'Feijão Carioca 1kg');
insert into PRODUTO (COD_PROD, DESCRICAO) values (1003, 'Café Torrado e Moído 500g');
insert into PRODUTO (COD_PROD, DESCRICAO) values (1004, 'Detergente Líquido 500ml');
insert into PRODUTO (COD_PROD, DESCRICAO) values (1005, 'Azeite Extra Virgem 500ml');
insert into PRODUTO (COD_PROD, DESCRICAO) values (1006, 'Leite Integral 1L');
insert into Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade) values ('01010101', 1001, 'AR2601', '2026-01-10 00:00:00.000', '2027-01-10 00:00:00.000', 60);
insert into Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade) values ('01010102', 1002, 'FE2601', '2026-01-20 00:00:00.000', '2026-09-30 00:00:00.000', 48);
insert into Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade) values ('02010101', 1004, 'DT2604', '2026-01-05 00:00:00.000', '2027-04-30 00:00:00.000', 24);
insert into Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade) values ('010100101', 1001, 'AR2601', '2026-01-10 00:00:00.000', '2027-01-10 00:00:00.000', 240);
insert into EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade) values (1004, 'DT2605', 1, 2);
insert into MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem, EnderecoDestino, DataHora, Usuario) values (1004, 'DT2605', '2026-01-02 00:00:00.000', '2026-11-30 00:00:00.000', 2, '99999999', '88888888', '2026-02-26 09:00:00.000', 'Supervisor Demo');
insert into Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste) values (1, '2026-02-25 10:00:00.000', 1001, 'AR2601', '2027-01-10 00:00:00.000', -2);

-- A finished goods receipt and a finished replenishment
insert into TbEntrada (CdEntrada, DtEntrada, CdEntradaStatus) values (1, '2026-03-01 06:00:00.000', 2);
insert into TbEntradaProduto (CdEntrada, CdProduto) values (1, 1001);
insert into TbEntradaProduto (CdEntrada, CdProduto) values (1, 1002);
insert into TbEntradaProduto (CdEntrada, CdProduto) values (1, 1003);
insert into TbEntradaProduto (CdEntrada, CdProduto) values (1, 1004);
insert into TbEntradaProduto (CdEntrada, CdProduto) values (1, 1006);
insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (1, 1001, 'AR2602', 30);
insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (1, 1002, 'FE2601', 264);
insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (1, 1003, 'CF2603', 60);
insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (1, 1004, 'DT2605', 38);
insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (1, 1006, 'LT2606', 96);
insert into tbReposicao (cdReposicao, cdReposicaoStatus) values (1, 3);
insert into TbReposicaoColeta (CdReposicao, CdEndereco, CdLote, QtRepo, QtAtendida) select 1, cdEndereco, 1, 12, 12 from tbEndereco where nmEndereco = '01010101';

-- ===================================================================================
-- Loads of the delivered and in-transit orders
-- ===================================================================================

insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) values (1, 6, 1, 1, 1, '2026-02-20 00:00:00.000', '2026-02-20 00:00:00.000', '2026-02-21 07:45:00.000', 14080000, 3000000, 72000, 2500);
insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) values (2, 7, 1, 1, 1, '2026-02-13 00:00:00.000', '2026-02-13 00:00:00.000', '2026-02-14 07:30:00.000', 14080000, 3000000, 72000, 6500);
insert into tbCargaCliente (cdCarga, cdCliente) values (1, 101);
insert into tbCargaCliente (cdCarga, cdCliente) values (1, 102);
insert into tbCargaCliente (cdCarga, cdCliente) values (2, 102);
insert into tbCargaSaidaTipo (cdCarga, cdSaidaTipo) values (1, 2);
insert into tbCargaSaidaTipo (cdCarga, cdSaidaTipo) values (2, 2);
insert into tbCargaSetor (cdCarga, cdEnderecoSetor) values (1, 1);
insert into tbCargaSetor (cdCarga, cdEnderecoSetor) values (2, 1);

-- ===================================================================================
-- Outbound orders. Type 2 is cross docking. Volumes 1 to 7 are the open volumes of
-- the current round (workstation 1: orders 5001 to 5004, workstation 2: 5005 and 5006).
-- Orders 5007 to 5009 must not appear at any workstation. 5010 to 5012 are closed,
-- 5013 and 5014 have no volume yet, and 5015's volume waits in shipping.
-- ===================================================================================

insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5001, '2026-03-02 07:30:00.000', 'PED-5001', 101, 2, 2, null, '2026-03-02 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5002, '2026-03-02 07:30:00.000', 'PED-5002', 102, 2, 2, null, '2026-03-02 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5003, '2026-03-02 07:30:00.000', 'PED-5003', 103, 2, 2, null, '2026-03-02 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5004, '2026-03-02 07:30:00.000', 'PED-5004', 101, 2, 3, null, '2026-03-02 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5005, '2026-03-02 07:30:00.000', 'PED-5005', 104, 2, 2, null, '2026-03-02 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5006, '2026-03-02 07:30:00.000', 'PED-5006', 105, 2, 2, null, '2026-03-02 07:35:00.000');
-- An ordinary order of a workstation client (type 1)
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5007, '2026-03-02 07:30:00.000', 'PED-5007', 101, 1, 1, null, '2026-03-02 07:35:00.000');
-- A cross-docking order of a client of no workstation
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5008, '2026-03-02 07:30:00.000', 'PED-5008', 106, 2, 2, null, '2026-03-02 07:35:00.000');
-- A cross-docking order of a workstation client whose only volume is cancelled
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5009, '2026-03-02 07:30:00.000', 'PED-5009', 102, 2, 6, null, '2026-03-02 07:35:00.000');
-- The last finished round of workstation 1: two conferred volumes
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5010, '2026-02-27 07:30:00.000', 'PED-5010', 103, 2, 3, null, '2026-02-27 07:35:00.000');
-- In transit (load 1) and delivered (load 2)
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5011, '2026-02-20 07:30:00.000', 'PED-5011', 101, 2, 5, 1, '2026-02-20 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5012, '2026-02-13 07:30:00.000', 'PED-5012', 102, 2, 5, 2, '2026-02-13 07:35:00.000');
-- Without volumes: may still be deleted
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5013, '2026-03-02 07:30:00.000', 'PED-5013', 103, 2, 1, null, null);
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5014, '2026-03-02 07:30:00.000', 'PED-5014', 107, 1, 1, null, null);
-- In shipping (its units moved from cross docking to the shipping stock)
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5015, '2026-02-26 07:30:00.000', 'PED-5015', 104, 2, 4, null, '2026-02-26 07:35:00.000');

insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5001, 1001, 12, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5001, 1002, 24, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5001, 1003, 5, 1);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5002, 1001, 6, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5002, 1004, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5002, 1005, 6, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5003, 1002, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5003, 1003, 10, 1);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5003, 1006, 24, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5004, 1001, 18, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5004, 1002, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5005, 1001, 6, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5005, 1002, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5006, 1004, 24, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5006, 1006, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5007, 1001, 6, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5008, 1003, 4, 1);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5009, 1002, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5010, 1001, 6, 6);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5010, 1003, 5, 1);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5010, 1006, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5011, 1002, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5012, 1003, 10, 1);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5013, 1004, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5014, 1003, 2, 1);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5015, 1006, 12, 12);

-- Volumes (box type 0 closed package, 1 tracked returnable box, 2 cardboard box)
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (1, 5001, 1, 1, 1, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (2, 5002, 1, 2, 1, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (3, 5003, 1, 1, 1, null);
-- Order 5004: volume 4 was closed with what it held, volume 5 is its extra volume
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (4, 5004, 1, 2, 6, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (5, 5004, 2, 2, 3, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (6, 5005, 1, 2, 1, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (7, 5006, 1, 1, 1, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (8, 5007, 1, 0, 1, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (9, 5008, 1, 2, 1, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (10, 5009, 1, 2, 11, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (11, 5010, 1, 1, 6, 9004);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (12, 5010, 2, 2, 6, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (13, 5011, 1, 1, 9, 9007);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (14, 5012, 1, 1, 10, 9005);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (15, 5015, 1, 2, 7, null);

-- Products of the volumes
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (1, 1001, 12, 0, 6, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (1, 1002, 24, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (1, 1003, 5, 0, 1, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (2, 1001, 6, 0, 6, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (2, 1004, 12, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (2, 1005, 6, 0, 6, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (3, 1002, 12, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (3, 1003, 10, 0, 1, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (3, 1006, 24, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (4, 1002, 12, 12, 12, null, 0, 2, '2026-03-02 08:10:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (5, 1001, 18, 18, 6, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (6, 1001, 6, 0, 6, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (6, 1002, 12, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (7, 1004, 24, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (7, 1006, 12, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (8, 1001, 6, 0, 6, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (9, 1003, 4, 0, 1, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (10, 1002, 12, 0, 12, null, 0, null, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (11, 1001, 6, 6, 6, null, 0, 2, '2026-02-27 08:20:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (11, 1003, 5, 5, 1, null, 0, 2, '2026-02-27 08:20:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (12, 1006, 12, 12, 12, null, 0, 2, '2026-02-27 08:25:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (13, 1002, 12, 12, 12, null, 0, 2, '2026-02-20 08:15:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (14, 1003, 10, 10, 1, null, 0, 2, '2026-02-13 08:15:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (15, 1006, 12, 12, 12, null, 0, 2, '2026-02-26 08:15:00.000');

-- Units of the extra volume 5 already conferred (working rows, cross-docking stock)
insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) values (5, 2, 2, null, 6, 6);

-- Lots of the closed volumes
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (4, 3, 2, null, 12, 12);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (11, 2, 2, null, 6, 6);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (11, 4, 2, null, 5, 5);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (12, 7, 2, null, 12, 12);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (13, 3, 2, null, 12, 12);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (14, 4, 2, null, 10, 10);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (15, 7, 2, null, 12, 12);

-- Reservations that hold the lots of the closed volumes still in cross docking
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 2, null, 3, 1, 4, 12);
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 2, null, 2, 1, 11, 6);
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 2, null, 4, 1, 11, 5);
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 2, null, 7, 1, 12, 12);
-- and the one of volume 15, moved with its units to the shipping stock
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 5, null, 7, 1, 15, 12);

-- Seals of the returnable boxes
insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (11, 'LC000101');
insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (11, 'LC000102');
insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (13, 'LC000091');
insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (13, 'LC000092');
insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (14, 'LC000081');
insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (14, 'LC000082');

-- Status history of the volumes (one row per volume, status and user)
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (1, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (2, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (3, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (4, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (4, 3, 2, '2026-03-02 08:05:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (4, 4, 2, '2026-03-02 08:10:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (4, 6, 2, '2026-03-02 08:10:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (5, 3, 2, '2026-03-02 08:12:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (6, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (7, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (8, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (9, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (10, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (10, 11, 1, '2026-03-02 07:50:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (11, 1, 1, '2026-02-27 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (11, 3, 2, '2026-02-27 08:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (11, 4, 2, '2026-02-27 08:20:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (11, 6, 2, '2026-02-27 08:20:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (12, 1, 1, '2026-02-27 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (12, 3, 2, '2026-02-27 08:05:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (12, 4, 2, '2026-02-27 08:25:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (12, 6, 2, '2026-02-27 08:25:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 1, 1, '2026-02-20 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 3, 2, '2026-02-20 08:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 4, 2, '2026-02-20 08:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 6, 2, '2026-02-20 08:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 7, 1, '2026-02-20 16:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 8, 1, '2026-02-21 07:30:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (13, 9, 1, '2026-02-21 07:45:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 1, 1, '2026-02-13 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 3, 2, '2026-02-13 08:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 4, 2, '2026-02-13 08:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 6, 2, '2026-02-13 08:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 7, 1, '2026-02-13 16:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 8, 1, '2026-02-14 07:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 9, 1, '2026-02-14 07:30:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (14, 10, 1, '2026-02-14 15:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (15, 1, 1, '2026-02-26 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (15, 3, 2, '2026-02-26 08:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (15, 4, 2, '2026-02-26 08:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (15, 6, 2, '2026-02-26 08:15:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (15, 7, 1, '2026-02-26 16:00:00.000');

-- Audit history of the last round (volumes are recorded under function 30)
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (2, 30, 11, '2026-02-27 08:00:00.000', 'Em Separação', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (2, 30, 11, '2026-02-27 08:20:00.000', 'Separado', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (2, 30, 11, '2026-02-27 08:20:01.000', 'Conferido', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (2, 30, 12, '2026-02-27 08:05:00.000', 'Em Separação', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (2, 30, 12, '2026-02-27 08:25:00.000', 'Separado', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (2, 30, 12, '2026-02-27 08:25:01.000', 'Conferido', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (1, 30, 10, '2026-03-02 07:50:00.000', 'Cancelado', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (1, 29, 1, '2026-02-21 07:45:00.000', 'Carga em trânsito', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');

-- Stock movements of the in-transit order 5011
insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 3, null, null, '2026-02-20 16:00:00.000', 'Cross Docking Vol:         13', 'Expedição', 12, 240, 12, 2, 0);
insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 3, null, null, '2026-02-21 07:45:00.000', 'Expedição', 'Saída n.: 5011', 12, 0, 0, 3, 0);

-- ===================================================================================
-- The last finished separation round of workstation 1
-- ===================================================================================

insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5010);
insert into tbSaidaZurazEdidivuUltimaSeparacao (cdEstacao, cdSaida) values (1, 5010);

-- ===================================================================================
-- Two more loads: load 3 just registered (status 1) with order 5016, whose volume 16
-- waits in shipping, and load 4 loaded (status 5) with order 5017, whose volume 17 is
-- on the truck. Their units left cross docking for the shipping stock, which
-- reserves them for their volumes until the truck leaves.
-- ===================================================================================

insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) values (3, 1, 2, 2, 2, '2026-03-02 00:00:00.000', '2026-03-02 00:00:00.000', null, null, null, null, null);
insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) values (4, 5, 1, 1, 1, '2026-02-27 00:00:00.000', '2026-02-27 00:00:00.000', null, 14080000, 3000000, 36000, 5300);
insert into tbCargaCliente (cdCarga, cdCliente) values (3, 103);
insert into tbCargaCliente (cdCarga, cdCliente) values (3, 104);
insert into tbCargaCliente (cdCarga, cdCliente) values (4, 102);
insert into tbCargaSaidaTipo (cdCarga, cdSaidaTipo) values (3, 2);
insert into tbCargaSaidaTipo (cdCarga, cdSaidaTipo) values (4, 2);
insert into tbCargaSetor (cdCarga, cdEnderecoSetor) values (3, 1);
insert into tbCargaSetor (cdCarga, cdEnderecoSetor) values (3, 2);
insert into tbCargaSetor (cdCarga, cdEnderecoSetor) values (4, 1);

insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5016, '2026-03-02 07:30:00.000', 'PED-5016', 104, 2, 4, 3, '2026-03-02 07:35:00.000');
insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5017, '2026-02-27 07:30:00.000', 'PED-5017', 102, 2, 5, 4, '2026-02-27 07:35:00.000');
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5016, 1004, 12, 12);
insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5017, 1001, 6, 6);

insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (16, 5016, 1, 2, 7, null);
insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values (17, 5017, 1, 2, 8, null);
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (16, 1004, 12, 12, 12, null, 0, 2, '2026-03-02 08:30:00.000');
insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) values (17, 1001, 6, 6, 6, null, 0, 2, '2026-02-27 08:40:00.000');
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (16, 5, 2, null, 12, 12);
insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values (17, 1, 2, null, 6, 6);

insert into tbEstoqueExpedicao (cdLote, qtLote) values (5, 12);
insert into tbEstoqueExpedicao (cdLote, qtLote) values (1, 6);
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 5, null, 5, 1, 16, 12);
insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada) values (null, 5, null, 1, 1, 17, 6);

insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (16, 1, 1, '2026-03-02 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (16, 3, 2, '2026-03-02 08:20:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (16, 4, 2, '2026-03-02 08:30:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (16, 6, 2, '2026-03-02 08:30:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (16, 7, 1, '2026-03-02 09:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (17, 1, 1, '2026-02-27 07:35:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (17, 3, 2, '2026-02-27 08:30:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (17, 4, 2, '2026-02-27 08:40:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (17, 6, 2, '2026-02-27 08:40:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (17, 7, 1, '2026-02-27 16:00:00.000');
insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values (17, 8, 1, '2026-02-28 07:30:00.000');

insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (1, 29, 3, '2026-03-02 09:30:00.000', 'Cadastro de nova Carga', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');
insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) values (1, 29, 4, '2026-02-28 07:30:00.000', 'Carregamento da Carga finalizado', 'ESTACAO-DEMO', 'ZurazEdidivu', '4.11.38.1');

-- Movements of the two volumes' units into the shipping stock
insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 5, null, null, '2026-03-02 09:00:00.000', 'Cross Docking Vol:         16', 'Expedição', 12, 36, 12, 2, 0);
insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 1, null, null, '2026-02-27 16:00:00.000', 'Cross Docking Vol:         17', 'Expedição', 6, 120, 6, 2, 0);
